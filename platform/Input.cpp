/*
 * Folds the events queued since the last call, in order, into the pointer and key state read for
 * one frame.
 */
#include "platform/Input.h"

namespace zg {

void Input::snapshot() {
    // held_ and position_ are not reset, because they carry over frames that bring no events.
    down_ = up_ = false;
    keysDown_.clear();
    for (const Event& e : queue_) {
        switch (e.type) {
            case Ev::Down:
                down_ = held_ = true;
                position_ = e.pos;
                break;
            case Ev::Up:
                up_ = true;
                held_ = false;
                position_ = e.pos;
                break;
            case Ev::Move:
                position_ = e.pos;
                break;
            case Ev::Key:
                keysDown_.insert(e.key);
                break;
        }
    }
    queue_.clear();
}

}  // namespace zg
