#pragma once
// Parts of a scene most loads never use are left unbuilt, their builder kept beside the handle
// that will hold them; the first need runs it.
#include <functional>

namespace zg {

// Runs `job` if it is set and clears it first, so a builder that reaches its own trigger again
// runs nothing more. True when it ran.
inline bool runOnce(std::function<void()>& job) {
    if (!job) return false;
    const std::function<void()> run = std::move(job);
    job = nullptr;
    run();
    return true;
}

}  // namespace zg
