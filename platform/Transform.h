#pragma once
// The position, rotation and scale of a scene object and its place in the hierarchy.
// Owned by its GameObject and lives as long as it. World values are computed from the parents.
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/BlockPool.h"
#include "platform/EngineKey.h"

namespace zg {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent.
    // Setting the value a field holds already (an animation holding its pose) keeps the world
    // values below it cached.
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& p) { assign(localPosition_, p); }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) { assign(localRotation_, glm::normalize(q)); }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) { assign(localScale_, s); }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    // Kept apart from the world matrix: asking for one does not compose the other.
    glm::quat rotation() const { return rotationStale_ ? composeRotation() : worldRotation_; }
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(const glm::vec3& d, Space space = Space::Self);
    // Turns by Euler degrees, in local axes (Space::Self) or world axes.
    void rotate(const glm::vec3& degrees, Space space = Space::Self);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    // Kept from the last query until this transform or one above it changes, as is rotation().
    const glm::mat4& localToWorld() const;
    // The inverse of localToWorld(), kept the same way once asked for.
    const glm::mat4& worldToLocal() const;
    // Moves on when this world pose (or scale) may have changed since the last localToWorld():
    // world values read after that call hold for as long as it stays the same.
    unsigned worldRevision() const { return worldRevision_; }
    // Moves on whenever a local value changes (not when one is set to the bits it holds).
    unsigned localRevision() const { return localRevision_; }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept; otherwise the local values are.
    void setParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_.at(i); }
    using ChildList = std::vector<Transform*, blockpool::Allocator<Transform*>>;
    const ChildList& children() const { return children_; }
    // Direct child by name, or a path "a/b/c"; nullptr when absent.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;
    Transform& root();
    int siblingIndex() const;
    void setAsLastSibling();
    void setAsFirstSibling();
    // Moves it to `index` among its siblings (clamped to their number).
    void setSiblingIndex(int index);
    // Engine use: unlinks from the parent without any handler running.
    void detachFromParent();
    // Engine use: links a just-made transform (no children, no components on its object) under
    // `parent`. Nothing below it is cached and no other object's activity changes, so none of
    // setParent's work is needed.
    void attachNew(Transform& parent, EngineKey);

private:
    // Marks this world matrix and rotation and every one below them as stale. A stale
    // transform's children are stale too, so the walk stops at the first one already marked.
    void invalidate();
    const glm::quat& composeRotation() const;
    void localChanged() {
        localStale_ = true;
        ++localRevision_;
        invalidate();
    }
    // Compares bits, so -0 replacing 0 (or a NaN) still counts as a change.
    template <class V>
    void assign(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        localChanged();
    }

    GameObject& owner_;
    Transform* parent_ = nullptr;
    ChildList children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1.0f};
    // The local matrix is kept apart from the world one: a part carried by a moving parent
    // composes only the parent's product, not its own translation, rotation and scale again.
    mutable glm::mat4 local_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable bool localStale_ = true;
    mutable bool worldStale_ = true;
    mutable bool rotationStale_ = true;
    unsigned worldRevision_ = 0;
    unsigned localRevision_ = 0;
    // Few transforms are ever asked to map world points into their space: made on first use.
    struct Inverse {
        glm::mat4 m{1.0f};
        bool stale = true;
    };
    mutable std::unique_ptr<Inverse> inverse_;
};

}  // namespace zg
