#pragma once
// HttpClient on libcurl. Requests run one after another on a worker thread of this client (the
// only thread the game's own code starts); finished results wait in a locked queue until the
// frame loop's deliver() hands them to their requests, so game code never sees another thread.
// Only http and https are spoken, redirects included; every request keeps to its HttpLimits.
// Owned by app/ (or a test); destroying it aborts the transfer in progress and joins the worker.
#include <memory>

#include "platform/HttpClient.h"

namespace zg {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> get(const std::string& url, const HttpLimits& limits) override;
    void deliver() override;

    // Requests started and not yet delivered.
    int pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zg
