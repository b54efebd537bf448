// The libcurl client against a real local server: every answer is delivered only on the frame
// loop's deliver(), and each fault maps to its own error with no body taken for a result.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/curl/CurlHttpClient.h"
#include "support/PromoServer.h"

using namespace zg;
using zg::test::PromoServer;
using zg::test::Route;

namespace {

// Delivers until the request is done (10 s of real time at most).
bool finish(CurlHttpClient& http, const std::shared_ptr<HttpRequest>& r) {
    // Sleeping and delivering alternate on the calling thread, so a request can complete only
    // inside this loop. The steady clock keeps the limit immune to wall-clock changes, and running
    // out of time returns false rather than hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        http.deliver();
    }
    return r->isDone();
}

// Limits small enough for the routes below to break quickly: 10000 bytes exceed 4096, the 2.0 of
// /slow exceeds the 0.5 second total, and /loop exceeds two redirects, while /r1 needs just one.
HttpLimits quick() {
    HttpLimits l;
    l.maxBytes = 4096;
    l.connectTimeoutSeconds = 2;
    l.totalTimeoutSeconds = 0.5;
    l.maxRedirects = 2;
    return l;
}

}  // namespace

TEST(CurlHttpClient, ResultsArriveOnlyThroughDeliver) {
    PromoServer server;
    server.set("/doc", Route{200, "[1,2]", "application/json"});
    CurlHttpClient http;
    auto r = http.get(server.url("/doc"), quick());
    // No deliver() runs during this wait, so the request must still read as not done however far
    // the transfer got.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(r->isDone());  // finished on the worker, not yet handed over
    ASSERT_TRUE(finish(http, r));
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->body(), "[1,2]");
    EXPECT_EQ(http.pendingCount(), 0);
}

TEST(CurlHttpClient, EachFaultHasItsOwnError) {
    PromoServer server;
    server.set("/500", Route{500, "oops"});
    server.set("/big", Route{200, std::string(10000, 'x')});
    server.set("/slow", Route{200, "late", "text/plain", 2.0});
    // At 1000 bytes the body stays under the 4096 limit, so the expected error is Truncated and
    // not TooLarge.
    Route cut{200, std::string(1000, 'v')};
    cut.truncated = true;
    server.set("/cut", cut);
    server.set("/ok", Route{200, "fine"});
    server.redirect("/r1", server.url("/ok"));
    server.redirect("/loop", server.url("/loop"));
    server.redirect("/tofile", "file:///etc/passwd");

    struct Case {
        std::string url;
        HttpError error;
    };
    // A file URL must be refused both when asked for directly and when reached through a redirect.
    // The .invalid domain is reserved and never resolves, which gives a name lookup failure.
    const Case cases[] = {
        {server.url("/missing"), HttpError::HttpStatus},
        {server.url("/500"), HttpError::HttpStatus},
        {server.url("/big"), HttpError::TooLarge},
        {server.url("/slow"), HttpError::Timeout},
        {server.url("/cut"), HttpError::Truncated},
        {server.url("/r1"), HttpError::None},
        {server.url("/loop"), HttpError::Network},
        {server.url("/tofile"), HttpError::Refused},
        {"http://127.0.0.1:" + std::to_string(PromoServer::closedPort()) + "/", HttpError::Network},
        {"file:///etc/passwd", HttpError::Refused},
        {"ftp://127.0.0.1/x", HttpError::Refused},
        {"http://promo.zingaroo.invalid/x", HttpError::Network},
    };
    // One client serves the cases in turn, so /r1 must still succeed after five failures.
    CurlHttpClient http;
    for (const Case& c : cases) {
        auto r = http.get(c.url, quick());
        ASSERT_TRUE(finish(http, r)) << c.url;
        EXPECT_EQ(r->error(), c.error)
            << c.url << ": " << toString(r->error()) << " " << r->errorText();
        EXPECT_EQ(r->succeeded(), c.error == HttpError::None) << c.url;
    }
}
