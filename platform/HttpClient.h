#pragma once
// The platform's HTTP client: GET requests returning bytes, each bounded by limits (redirects,
// time-outs, size). A request's result reaches the game only on the frame loop: the installed
// client's deliver() (run by HttpDeliverySystem at the start of each frame) fills the requests
// that finished since the last frame. One client is installed per process (install()); without
// one the null client fails every request as "no network". The desktop back end is
// platform/curl/CurlHttpClient.h.
#include <memory>
#include <string>
#include <vector>

#include "platform/WorldSystem.h"

namespace zg {

struct HttpLimits {
    long long maxBytes = 256 * 1024;  // a longer body fails the request
    int maxRedirects = 3;
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
};

enum class HttpError {
    None,        // complete body with a 2xx status
    Network,     // no connection, name not resolved, reset
    Timeout,     // connect or total time-out
    HttpStatus,  // the server answered with a status outside 200-299
    TooLarge,    // the body (or its announced length) is over maxBytes
    Truncated,   // the connection closed before the announced length arrived
    Refused,     // the address is not http or https
};

const char* toString(HttpError e);

// One GET request. Shared between the game (which polls it) and the client; its fields change
// only inside HttpClient::deliver(), on the frame loop.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    HttpError error() const { return error_; }
    bool succeeded() const { return done_ && error_ == HttpError::None; }
    // The HTTP status (0 when no answer came).
    int status() const { return status_; }
    // The body as received; kept for failed requests too, never to be used as a result.
    const std::string& body() const { return body_; }
    // The client's own description of a failure.
    const std::string& errorText() const { return errorText_; }

    // Back ends only, on the frame loop.
    void complete(HttpError error, int status, std::string body, std::string errorText);

private:
    std::string url_;
    bool done_ = false;
    HttpError error_ = HttpError::None;
    int status_ = 0;
    std::string body_;
    std::string errorText_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts a GET; the request is done after a later deliver().
    virtual std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits) = 0;
    // Completes the requests that finished since the last call. Frame loop only.
    virtual void deliver() = 0;

    // The installed client, or the null one. Not owned; must outlive its use.
    static HttpClient& current();
    // nullptr goes back to the null client. Returns the previously installed one (or nullptr).
    static HttpClient* install(HttpClient* client);
};

// True for an address whose scheme is http or https (case-insensitive) followed by "://".
bool isHttpUrl(const std::string& url);

// Fails every request with HttpError::Network at the next deliver().
class NullHttpClient : public HttpClient {
public:
    std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits) override;
    void deliver() override;

private:
    std::vector<std::shared_ptr<HttpRequest>> pending_;
};

// Runs the installed client's deliver() before the frame's handlers.
class HttpDeliverySystem : public WorldSystem {
public:
    void beginFrame(World&) override { HttpClient::current().deliver(); }
};

}  // namespace zg
