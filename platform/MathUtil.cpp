/*
 * Blends, wraps, eases and turns scalars, vectors and rotations. The functions keep no state of
 * their own: smoothDamp() carries its velocity in the caller's variable. Angle differences rest on
 * repeat(), and rotateTowards() measures the arc with angle() before slerp makes the turn.
 */
#include "platform/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace zg::math {

glm::quat euler(const glm::vec3& d) {
    const glm::quat qx = glm::angleAxis(d.x * kDeg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(d.y * kDeg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(d.z * kDeg2Rad, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// fmod keeps the sign, so -90 stays -90 and the next step makes it 270. Values within about 1e-4
// of 360 become 0, so rounding noise just below zero does not read as a full turn.
static float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

glm::vec3 eulerAngles(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int r, int c) { return m[c][r]; };  // glm is column-major
    // With the turn order of euler(), row 1, column 2 holds -sin x. The clamp keeps a rounding
    // excess from making asin return NaN.
    const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or -90, y and z turn about the same axis and cannot be told apart, so z
        // is set to 0 and y takes the whole turn.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * clamp01(t); }
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * clamp01(t); }
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// floor rounds down, so negative input wraps upwards: repeat(-30, 360) gives 330.
float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float moveTowards(float c, float t, float d) {
    if (std::abs(t - c) <= d) return t;
    return c + (t > c ? d : -d);
}
glm::vec3 moveTowards(const glm::vec3& c, const glm::vec3& t, float d) {
    const glm::vec3 delta = t - c;
    const float len = glm::length(delta);
    if (len <= d || len == 0.0f) return t;
    return c + delta / len * d;
}

// Signed short way round, in degrees: from 350 to 10 the raw -340 repeats to 20, and from 10 to
// 350 the 340 becomes -20.
float deltaAngle(float c, float t) {
    float d = repeat(t - c, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
bool approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it. From 0 to 10 with velocity 0, smoothTime 0.2 and dt
    // 0.1, x is 1, e about 0.368, the result about 2.63 and the new velocity about 36.8.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original = target;
    const float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    // Uses the capped distance, so a far target is replaced by a nearer one; original keeps the
    // real one for the overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0.0f;
    }
    return out;
}

glm::vec3 smoothDamp(const glm::vec3& c, const glm::vec3& t, glm::vec3& v, float st, float dt,
                     float maxSpeed) {
    return {smoothDamp(c.x, t.x, v.x, st, dt, maxSpeed),
            smoothDamp(c.y, t.y, v.y, st, dt, maxSpeed),
            smoothDamp(c.z, t.z, v.z, st, dt, maxSpeed)};
}

// q and -q are the same rotation, hence the abs. Differences under about 0.16 degrees read as 0,
// which makes rotateTowards() finish exactly on its goal.
float angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float a = angle(from, to);
    if (a == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When forward runs along up the cross product vanishes, so the z axis is used to find a right
    // vector.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

glm::quat lookAtYaw(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d = to - from;
    d.y = 0;
    return lookRotation(d);
}

}  // namespace zg::math
