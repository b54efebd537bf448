#pragma once
// A service the frame loop steps: physics, the preference store's end-of-frame commit, a
// renderer. Owned by the World it is added to.

namespace zg {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Before the fixed steps of a frame.
    virtual void beginFrame(World&) {}
    // Once per fixed step, after the fixed-step handlers.
    virtual void fixedStep(World&, float /*dt*/) {}
    // After late frame handlers (render here).
    virtual void render(World&) {}
    // After the deferred destroys of the frame.
    virtual void endFrame(World&) {}
    // At a pause after the components' handlers, at the resume before them.
    virtual void applicationPause(World&, bool /*paused*/) {}
    // In place of each frame while the application is paused: what goes on in the background
    // (a notification falling due), never game code.
    virtual void background(World&) {}
};

}  // namespace zg
