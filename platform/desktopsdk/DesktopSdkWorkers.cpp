/*
 * Runs each task on a thread of its own, listed with a flag the thread sets once its task has
 * returned. run uses the flags to drop finished threads, and running counts the others.
 */
#include "platform/desktopsdk/DesktopSdkWorkers.h"

#include <algorithm>
#include <atomic>

#include "platform/Log.h"

namespace zg {

DesktopSdkWorkers::~DesktopSdkWorkers() {
    std::vector<Worker> all;
    {
        std::lock_guard lock(mutex_);
        all = std::move(workers_);
    }
    // All threads are asked to stop before the first join, so their endings overlap. Joining
    // happens without mutex_, so a task calling running() cannot block it.
    for (Worker& w : all) w.thread.request_stop();
    all.clear();  // jthread joins
}

void DesktopSdkWorkers::run(std::function<void(std::stop_token)> task) {
    // Shared by the thread and its list entry, since entries move when the vector grows.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    reapFinished();
    workers_.push_back({std::jthread([task = std::move(task), done,
                                      logTo = Log::targetForWorker()](std::stop_token st) {
                            const Log::ThreadTarget log(logTo);
                            task(st);
                            done->store(true);
                        }),
                        done});
}

int DesktopSdkWorkers::running() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(workers_.begin(), workers_.end(),
                                          [](const Worker& w) { return !w.done->load(); }));
}

void DesktopSdkWorkers::reapFinished() {
    std::erase_if(workers_, [](Worker& w) { return w.done->load(); });  // joins, at once
}

}  // namespace zg
