/*
 * Fetches http and https addresses with libcurl on a worker thread. get() queues a job and starts
 * the worker if it isn't running; the worker takes jobs in order, runs each to its end in run()
 * and queues a result, which deliver() later hands to the request. One lock guards both queues,
 * but the pending count and the thread handle are touched without it, so get(), deliver() and
 * pendingCount() belong on one thread. Jobs and results hold their requests weakly, so an
 * abandoned request is still fetched but its result is dropped.
 */
#include "platform/curl/CurlHttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/Log.h"

namespace zg {
namespace {

struct Job {
    std::weak_ptr<HttpRequest> request;
    std::string url;
    HttpLimits limits;
};

struct Result {
    std::weak_ptr<HttpRequest> request;
    HttpError error = HttpError::None;
    int status = 0;
    std::string body;
    std::string errorText;
};

// Handed to both curl callbacks as their user pointer. It lives on run()'s stack, which outlasts
// the perform call.
struct Transfer {
    std::string body;
    long long maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never outgrows the limit: with maxBytes 1000 and 900
    // held, a chunk of 100 is kept and one of 101 aborts.
    if (static_cast<long long>(t.body.size() + n) > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t.body.append(data, n);
    return n;
}

// A nonzero return makes curl abort, which is how the stop flag ends a transfer even while no data
// arrives.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// Zero or negative seconds become 1 ms, because curl takes 0 as its default connect timeout or as
// no total limit.
long toMillis(double seconds) {
    return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 1;
}

Result run(const Job& job, const std::atomic<bool>& stopping) {
    Result r;
    r.request = job.request;
    if (!isHttpUrl(job.url)) {
        r.error = HttpError::Refused;
        r.errorText = "only http and https addresses are fetched";
        return r;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = HttpError::Network;
        r.errorText = "curl_easy_init failed";
        return r;
    }
    Transfer t;
    t.maxBytes = job.limits.maxBytes;
    t.stopping = &stopping;
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl follows redirects itself, so isHttpUrl() never sees their targets; this holds them to
    // the same schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(job.limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, toMillis(job.limits.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMillis(job.limits.totalTimeoutSeconds));
    // Fails early when the server announces too long a body; onBody() catches one that grows too
    // long unannounced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
    // Keeps curl from using signals for timeouts, which is unfit for a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zingaroo");

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    r.status = static_cast<int>(status);
    r.body = std::move(t.body);
    r.errorText = errbuf[0] ? errbuf : curl_easy_strerror(code);
    // tooLarge comes first because the abort in onBody() comes back as CURLE_WRITE_ERROR, which
    // would otherwise end as Network.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        r.error = HttpError::TooLarge;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        r.error = HttpError::Timeout;
    else if (code == CURLE_PARTIAL_FILE)
        r.error = HttpError::Truncated;
    else if (code == CURLE_UNSUPPORTED_PROTOCOL)
        r.error = HttpError::Refused;
    else if (code != CURLE_OK)
        r.error = HttpError::Network;
    else if (status < 200 || status > 299) {
        // The transfer itself succeeded, so a 404 still carries its status and body in the result.
        r.error = HttpError::HttpStatus;
        r.errorText = cat("status ", status);
    } else
        r.errorText.clear();
    return r;
}

}  // namespace

struct CurlHttpClient::Impl {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;        // guarded by lock
    std::deque<Result> results;  // guarded by lock
    std::atomic<bool> stopping{false};
    int pending = 0;  // frame loop only
    std::thread worker;

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> l(lock);
                wake.wait(l, [&] { return stopping.load() || !jobs.empty(); });
                // Jobs still queued at shutdown are dropped, not run.
                if (stopping.load()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs with the lock released, so get() and deliver() don't wait on the network.
            Result r = run(job, stopping);
            std::lock_guard<std::mutex> l(lock);
            results.push_back(std::move(r));
        }
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard<std::mutex> l(impl_->lock);
        // Set under the lock, so the worker can't miss it between testing its condition and
        // falling asleep.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    if (impl_->worker.joinable()) impl_->worker.join();
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url, const HttpLimits& limits) {
    auto request = std::make_shared<HttpRequest>(url);
    {
        std::lock_guard<std::mutex> l(impl_->lock);
        impl_->jobs.push_back(Job{request, url, limits});
    }
    // Started on first use, so a run that never fetches never has a second thread.
    if (!impl_->worker.joinable())
        impl_->worker = std::thread([this, logTo = Log::targetForWorker()] {
            const Log::ThreadTarget log(logTo);
            impl_->work();
        });
    impl_->wake.notify_one();
    ++impl_->pending;
    return request;
}

void CurlHttpClient::deliver() {
    std::deque<Result> done;
    {
        std::lock_guard<std::mutex> l(impl_->lock);
        // Swapped out so that complete() runs without the lock held.
        done.swap(impl_->results);
    }
    for (Result& r : done) {
        // Counted down before the weak pointer is tested, so abandoned requests leave the count
        // too.
        --impl_->pending;
        auto request = r.request.lock();
        if (!request) continue;  // nobody is waiting for it any more
        if (r.error != HttpError::None)
            Log::info(
                cat("http: GET ", request->url(), ": ", toString(r.error), " (", r.errorText, ")"));
        request->complete(r.error, r.status, std::move(r.body), std::move(r.errorText));
    }
}

int CurlHttpClient::pendingCount() const { return impl_->pending; }

}  // namespace zg
