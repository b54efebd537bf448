/*
 * Picks the HTTP client that serves requests, stores results in them and supplies the null client
 * used when none is installed. The null client's get() only queues a shared request, and deliver()
 * later completes it as a network failure, so a caller polls it just as it would with a real back
 * end.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Log.h"
#include "platform/WorldLocal.h"

namespace zg {
namespace {
WorldService<HttpClient> g_installed;
// The null client holds requests until its delivery.
WorldFallback<NullHttpClient> g_null;
}  // namespace

const char* toString(HttpError e) {
    switch (e) {
        case HttpError::None:
            return "ok";
        case HttpError::Network:
            return "network error";
        case HttpError::Timeout:
            return "timed out";
        case HttpError::HttpStatus:
            return "HTTP error status";
        case HttpError::TooLarge:
            return "body over the size limit";
        case HttpError::Truncated:
            return "body cut short";
        case HttpError::Refused:
            return "address refused";
    }
    return "unknown";
}

void HttpRequest::complete(HttpError error, int status, std::string body, std::string errorText) {
    done_ = true;
    error_ = error;
    status_ = status;
    body_ = std::move(body);
    errorText_ = std::move(errorText);
}

HttpClient& HttpClient::current() {
    HttpClient* c = g_installed.get();
    return c ? *c : g_null.get();
}

HttpClient* HttpClient::install(HttpClient* client) { return g_installed.install(client); }

bool isHttpUrl(const std::string& url) {
    auto hasScheme = [&](std::string_view scheme) {
        // The scheme and the three characters after it must fit, which keeps the indexing below
        // inside the string: "http" needs at least 7 characters.
        if (url.size() < scheme.size() + 3) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return url.compare(scheme.size(), 3, "://") == 0;
    };
    return hasScheme("http") || hasScheme("https");
}

std::shared_ptr<HttpRequest> NullHttpClient::get(const std::string& url, const HttpLimits&) {
    auto r = std::make_shared<HttpRequest>(url);
    pending_.push_back(r);
    return r;
}

void NullHttpClient::deliver() {
    // The local list holds a share of each request until the loop ends, so one whose caller has
    // let go of it can still be completed.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) {
        Log::info(cat("http: no network back end, GET ", r->url(), " fails"));
        r->complete(HttpError::Network, 0, {}, "no network back end");
    }
}

}  // namespace zg
