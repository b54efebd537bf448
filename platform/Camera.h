#pragma once
// A view of the world. The camera looks along its object's forward (+z) with up +y. clearFlags
// SolidColor clears to backgroundColor (RGBA 0..1) before drawing; Depth keeps what an earlier
// camera drew. Cameras draw in ascending depth. fieldOfView is the vertical angle in degrees for
// perspective; orthographicSize is half the view height in metres. Screen points are pixels with
// the origin at the lower-left, y up, over Input::screenSize(). Owned by its GameObject.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace zg {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;

    // The enabled camera on an active object tagged "MainCamera" (highest depth among them), else
    // the enabled camera of highest depth; nullptr when there is none.
    static Camera* main();
    static Camera* main(World& world);
    // Enabled cameras on active objects, in drawing order (ascending depth).
    static std::vector<Camera*> allCameras(World& world);
    // The last of allCameras(world) (the view drawn on top), or nullptr; without the list.
    static Camera* top(World& world);

    float aspect() const;                // screen width / height
    glm::mat4 viewMatrix() const;        // world -> camera (x right, y up, z forward)
    glm::mat4 projectionMatrix() const;  // camera -> clip, depth 0..1 near..far
    // Screen pixels and depth (metres along forward) of a world point.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and depth z metres in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    Ray screenPointToRay(glm::vec2 screen) const;
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;  // 0..1 per axis

private:
    glm::vec2 screenSize() const;
};

}  // namespace zg
