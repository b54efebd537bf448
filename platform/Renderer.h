#pragma once
// The renderer a world draws with: a WorldSystem whose render() draws the frame (3D meshes, then
// the user-interface canvases). Found by game and app code as world.system<Renderer>(), so a
// screenshot can be asked for without knowing the back end. Owned by the World it is added to.
#include <string>

#include <glm/glm.hpp>

#include "platform/WorldSystem.h"

namespace zg {

class Renderer : public WorldSystem {
public:
    using SystemInterface = Renderer;

    // Size of the frame drawn, in pixels.
    virtual glm::ivec2 frameSize() const = 0;
    // Writes the last frame drawn as a PNG; false (with a log line) when it cannot.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace zg
