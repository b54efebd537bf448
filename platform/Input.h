#pragma once
// The input model: the primary pointer (down / up / held this frame, its position in screen
// pixels) and keys that went down this frame. Back ends queue events; the frame loop turns them
// into this frame's snapshot.
#include <set>
#include <vector>

#include <glm/glm.hpp>

namespace zg {

enum class Key { A = 'A', Z = 'Z', Escape = 27, Space = ' ', Return = '\r' };

class Input {
public:
    // Snapshot for the current frame.
    bool pointerDown() const { return down_; }
    bool pointerUp() const { return up_; }
    bool pointerHeld() const { return held_; }
    glm::vec2 pointerPosition() const { return position_; }
    bool keyDown(Key k) const { return keysDown_.count(static_cast<int>(k)) > 0; }
    bool keyDown(char letter) const { return keysDown_.count(letter) > 0; }
    bool backKeyDown() const { return keyDown(Key::Escape); }
    bool anyKeyDown() const { return !keysDown_.empty() || down_; }

    // Development keys: keys that rewrite saved progress act in this run even outside debug mode.
    // Set by the command line or by a driver that sends keys; off for a player.
    bool devKeys() const { return devKeys_; }
    void setDevKeys(bool on) { devKeys_ = on; }

    // A window position (top-left origin, in the window's own units) as a pointer position:
    // drawable pixels, lower-left origin. A window of no size counts as drawable pixels.
    static glm::vec2 fromWindow(glm::vec2 p, glm::vec2 windowSize, glm::vec2 drawableSize) {
        const glm::vec2 scale(windowSize.x > 0 ? drawableSize.x / windowSize.x : 1.0f,
                              windowSize.y > 0 ? drawableSize.y / windowSize.y : 1.0f);
        return {p.x * scale.x, drawableSize.y - p.y * scale.y};
    }

    // Screen size in pixels, for positions such as the centre.
    glm::vec2 screenSize() const { return screen_; }
    void setScreenSize(glm::vec2 s) { screen_ = s; }

    // Events from back ends, applied at the next snapshot in arrival order.
    void queuePointerDown(glm::vec2 p) { queue_.push_back({Ev::Down, p, 0}); }
    void queuePointerUp(glm::vec2 p) { queue_.push_back({Ev::Up, p, 0}); }
    void queuePointerMove(glm::vec2 p) { queue_.push_back({Ev::Move, p, 0}); }
    void queueKeyDown(int key) { queue_.push_back({Ev::Key, {}, key}); }

    // Takes the queued events into this frame's snapshot. A press and a release queued for the
    // same frame both show (down and up this frame).
    void snapshot();

private:
    enum class Ev { Down, Up, Move, Key };
    struct Event {
        Ev type;
        glm::vec2 pos;
        int key;
    };
    std::vector<Event> queue_;
    bool down_ = false, up_ = false, held_ = false;
    glm::vec2 position_{0.0f};
    glm::vec2 screen_{1280.0f, 720.0f};
    std::set<int> keysDown_;
    bool devKeys_ = false;
};

}  // namespace zg
