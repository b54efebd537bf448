#pragma once
// First-in-first-out queue of actions handed from the publisher SDK's threads to the main loop.
// The only state the game shares with another thread: one lock around each append and each
// take, and actions run outside the lock, so an action may push more actions. Shared by the
// bridge and every listener it made, so an SDK thread calling late never touches freed memory.
#include <deque>
#include <functional>
#include <mutex>

namespace zg {

class LumoraCallbackQueue {
public:
    using Action = std::function<void()>;

    // Any thread.
    void push(Action action);
    // Main thread: takes the oldest action, or returns false when the queue is empty.
    bool take(Action& out);
    // Main thread: runs actions in arrival order until the queue is empty, including actions
    // appended while it runs. A throwing action is logged and the rest still run. Returns the
    // number run.
    int runAll();
    // Any thread; a snapshot for logs and tests.
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};

}  // namespace zg
