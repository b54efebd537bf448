/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand, walking up through the parents. Setters for world values convert into the
 * parent's space and store a local value. A changed local value marks the cached matrix and
 * rotation stale from here down, and the next query composes them again. Hierarchy edits also
 * notify the world.
 */
#include "platform/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/World.h"

namespace zg {

glm::vec3 Transform::localEulerAngles() const { return math::eulerAngles(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { assign(localRotation_, math::euler(d)); }

void Transform::invalidate() {
    // Both flags must be set to stop here: reading only rotation() clears rotationStale_ and
    // leaves worldStale_ true, and children may then hold fresh rotations that still need marking.
    if (worldStale_ && rotationStale_) return;
    if (!worldStale_) {
        worldStale_ = true;
        // Moves only when a computed matrix goes stale, so several changes between two
        // localToWorld() calls count once.
        ++worldRevision_;
        if (inverse_) inverse_->stale = true;
    }
    rotationStale_ = true;
    for (Transform* c : children_) c->invalidate();
}

const glm::mat4& Transform::localToWorld() const {
    if (!worldStale_) return world_;
    if (localStale_) {
        local_ = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(glm::mat4(1.0f), localScale_);
        localStale_ = false;
    }
    // Composing a child first refreshes its parents, which is what lets invalidate() stop at a
    // transform that is already stale.
    world_ = parent_ ? parent_->localToWorld() * local_ : local_;
    worldStale_ = false;
    return world_;
}

const glm::quat& Transform::composeRotation() const {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    rotationStale_ = false;
    return worldRotation_;
}

const glm::mat4& Transform::worldToLocal() const {
    const glm::mat4& m = localToWorld();
    if (!inverse_) inverse_ = std::make_unique<Inverse>();
    if (inverse_->stale) {
        inverse_->m = glm::inverse(m);
        inverse_->stale = false;
    }
    return inverse_->m;
}

glm::vec3 Transform::position() const {
    // The local position is a point in the parent's space, so this transform's own matrix is not
    // needed.
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
    assign(localPosition_, parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const glm::quat& q) {
    // World rotation is parent * local, so the inverse goes on the left.
    assign(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}

glm::vec3 Transform::eulerAngles() const { return math::eulerAngles(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(math::euler(d)); }

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::translate(const glm::vec3& d, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(const glm::vec3& degrees, Space space) {
    const glm::quat turn = math::euler(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the local axes; the branch below multiplies on the
        // left for world axes.
        localRotation_ = glm::normalize(localRotation_ * turn);
        localChanged();
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& up) {
    setRotation(math::lookRotation(target - position(), up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // Only a move that keeps the world pose needs it; the matrices are not worked out otherwise.
    glm::vec3 wp{0.0f}, ws{1.0f};
    glm::quat wr{1, 0, 0, 0};
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // Read before the move, because activity depends on the ancestors.
    const bool wasActive = owner_.activeInHierarchy();
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_.noteActivityChanged();
    owner_.world().noteHierarchyChanged();
    // Needed even when the pose is restored below: assign() skips the invalidation if the local
    // value keeps its bits, though the parent is a new one.
    invalidate();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        localScale_ = ws / ps;
        localChanged();
    }
    owner_.onParentChanged(wasActive);
}

Transform* Transform::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() == head) {
            if (slash == std::string_view::npos) return c;
            // No return on failure: when two siblings share the name, a later one may still hold
            // the rest of the path.
            if (Transform* t = c->find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::setAsLastSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    c.push_back(this);
    owner_.world().noteHierarchyChanged();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    parent_ = nullptr;
    owner_.noteActivityChanged();
    owner_.world().noteHierarchyChanged();
    invalidate();
}

void Transform::attachNew(Transform& parent, EngineKey) {
    parent_ = &parent;
    parent.children_.push_back(this);
    // No invalidate() here: a new transform starts with its stale flags set.
    owner_.world().noteHierarchyChanged();
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // The index counts the siblings left after the removal: moving A to 1 in A, B, C gives B, A,
    // C, while 9 is clamped to 2, the end.
    const auto at = static_cast<std::ptrdiff_t>(
        std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, c.size()));
    c.insert(c.begin() + at, this);
    owner_.world().noteHierarchyChanged();
}

void Transform::setAsFirstSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    c.insert(c.begin(), this);
    owner_.world().noteHierarchyChanged();
}

}  // namespace zg
