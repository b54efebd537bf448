#pragma once
// The desktop SDK's own threads (the countdown of a rewarded video, contact-text answers), so
// that its callbacks come from another thread as a phone SDK's do. Owned by the back end; its
// destructor asks every thread to stop and joins them, so none outlives the back end.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace zg {

class DesktopSdkWorkers {
public:
    DesktopSdkWorkers() = default;
    DesktopSdkWorkers(const DesktopSdkWorkers&) = delete;
    DesktopSdkWorkers& operator=(const DesktopSdkWorkers&) = delete;
    ~DesktopSdkWorkers();

    // Runs `task` on a new thread; the token is set when the back end shuts down.
    void run(std::function<void(std::stop_token)> task);
    // Threads still running; a snapshot.
    int running() const;

private:
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void reapFinished();  // with mutex_ held
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
};

}  // namespace zg
