#pragma once
// Turns the primary pointer into user-interface events. Each frame (early in the frame handlers)
// it reads the input snapshot: on pointer down it hit-tests, sends OnPointerDown to the nearest
// PointerHandler at or above the hit graphic and remembers it; on pointer up it sends OnPointerUp
// to it and OnPointerClick when the pointer is still over the same object. Moving more than
// kDragThreshold screen pixels while held begins a drag on the nearest DragHandler (a drag taken by
// another object than the press cancels the click), then OnDrag on each move, OnEndDrag on release.
//
// Hit test: raycast-target graphics that are active and enabled, under an enabled canvas and not
// blocked by a CanvasGroup, whose canvas rectangle contains the point, and, inside a scroll view,
// where its viewport shows them (content scrolled out of sight never answers); the topmost wins:
// the higher canvas sortingOrder, then the later one in drawing order (depth first, later siblings
// on top).
//
// One per world is enough; ensure() makes a surviving object "EventSystem" when none exists.
// Owned by its GameObject.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/PointerEventData.h"

namespace zg {

class Graphic;
class World;

class EventSystem : public Component {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels

    static EventSystem& ensure(World& world);
    // The first live EventSystem of the current world, or nullptr.
    static EventSystem* current();

    // Every raycastable graphic under a screen point, topmost first.
    static std::vector<Graphic*> raycastAll(World& world, glm::vec2 screen);
    static Graphic* raycast(World& world, glm::vec2 screen);
    // True when a scroll view's viewport above the graphic hides the screen point.
    static bool clippedAt(const Graphic& g, glm::vec2 screen);
    // Graphics in drawing order (bottom first), for a renderer; inactive ones skipped.
    static std::vector<Graphic*> drawOrder(World& world);

    // True when a user-interface graphic is under the pointer now (a tap on a button is not a
    // tap on the court).
    bool isPointerOverGameObject() const;
    // The object that took the current press, or nullptr.
    GameObject* pressedObject() const { return data_.pointerPress.get(); }
    bool isDragging() const { return data_.dragging; }

    int executionOrder() const override { return -10000; }
    void Update() override;
    void OnDisable() override;

private:
    void pointerDown(glm::vec2 p);
    void pointerMove(glm::vec2 p);
    void pointerUp(glm::vec2 p);
    void cancel();

    PointerEventData data_;
    Ref<GameObject> dragTarget_;
    glm::vec2 lastPosition_{0.0f};
    bool held_ = false;
};

}  // namespace zg
