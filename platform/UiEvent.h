#pragma once
// A list of listeners that a control calls when something happens to it (a click, a new value).
// Listeners are copied before a call, so one may add or remove listeners while it runs; a listener
// that throws is logged and the rest still run. Owned by the control that declares it.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace zg {

template <class... A>
class UiEventT {
public:
    using Listener = std::function<void(A...)>;
    using ListenerId = int;

    // Returns an id for removeListener.
    ListenerId addListener(Listener f) {
        listeners_.push_back({nextId_, std::move(f)});
        return nextId_++;
    }
    void removeListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void invoke(A... args) const {
        const std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy) {
            try {
                e.f(args...);
            } catch (const std::exception& ex) {
                Log::error(cat("ui event listener failed: ", ex.what()));
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener f;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

// A click-like event with no argument.
using UiEvent = UiEventT<>;
// An event with one argument (a new value).
template <class T>
using UiEvent1 = UiEventT<T>;

}  // namespace zg
