#pragma once
// Math helpers on glm with the engine's conventions: y up, Euler angles in degrees applied as a
// turn about z, then x, then y (q = qy * qx * qz).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zg::math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

glm::quat euler(const glm::vec3& degrees);
inline glm::quat euler(float x, float y, float z) { return euler({x, y, z}); }
// Angles in [0, 360) that give the rotation back through euler().
glm::vec3 eulerAngles(const glm::quat& q);

float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);
float lerp(float a, float b, float t);  // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t);
float inverseLerp(float a, float b, float v);
float repeat(float t, float length);
float pingPong(float t, float length);
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
bool approximately(float a, float b);

// Critically damped spring towards target; velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed = 1e30f);

// Turns from one rotation towards another by at most maxDegrees.
glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float angle(const glm::quat& a, const glm::quat& b);               // degrees
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// Heading about the vertical axis only, facing from `from` to `to` (y ignored).
glm::quat lookAtYaw(const glm::vec3& from, const glm::vec3& to);

}  // namespace zg::math
