#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Log.h"

namespace zg {
namespace {
HttpClient* g_installed = nullptr;
}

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
    static NullHttpClient null;
    return g_installed ? *g_installed : null;
}

HttpClient* HttpClient::install(HttpClient* client) { return std::exchange(g_installed, client); }

bool isHttpUrl(const std::string& url) {
    auto hasScheme = [&](std::string_view scheme) {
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
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) {
        Log::info(cat("http: no network back end, GET ", r->url(), " fails"));
        r->complete(HttpError::Network, 0, {}, "no network back end");
    }
}

}  // namespace zg
