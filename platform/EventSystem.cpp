/*
 * Turns the pointer state of each frame into press, click and drag calls on scene components.
 * Update sorts the input into pointerDown, pointerMove and pointerUp, which share data_,
 * dragTarget_, lastPosition_ and held_ for the length of one press. Targets come from raycast,
 * which walks the drawing order backwards, and then from a climb through the parents to a
 * component with the wanted interface. cancel ends the press and must come after the last event,
 * since it forgets the targets.
 */
#include "platform/EventSystem.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/DragHandler.h"
#include "platform/Graphic.h"
#include "platform/PointerHandler.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {

namespace {

struct Drawn {
    Graphic* g;
    int order;
    size_t index;
};

// Walks depth first, a parent before its children, which gives the drawing order within one
// sorting order. A canvas replaces the inherited order for its subtree; a disabled canvas or an
// inactive object drops its whole subtree.
void collect(GameObject& obj, int order, bool underCanvas, std::vector<Drawn>& out) {
    if (!obj.activeSelf()) return;
    if (Canvas* c = obj.getComponent<Canvas>()) {
        if (!c->enabled()) return;
        order = c->sortingOrder;
        underCanvas = true;
    }
    if (underCanvas)
        for (Graphic* g : obj.getComponents<Graphic>())
            if (g->enabled()) out.push_back({g, order, out.size()});
    for (Transform* t : obj.transform().children())
        collect(t->gameObject(), order, underCanvas, out);
}

// The nearest object at or above `start` with a live component of interface I.
template <class I>
GameObject* handlerObject(GameObject* start) {
    for (GameObject* o = start; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->engineState().destroyed)
                return o;
    return nullptr;
}

template <class I, class F>
void send(World& world, GameObject* obj, const char* what, F&& f) {
    if (!obj) return;
    // Handlers may add, remove or destroy components, so the targets are gathered as Refs first
    // and each is checked again just before its call.
    std::vector<Ref<Component>> targets;
    for (const auto& c : obj->components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            world.invoke(*c, what, [&] { f(*dynamic_cast<I*>(c)); });
}

}  // namespace

EventSystem& EventSystem::ensure(World& world) {
    if (auto* e = world.findObjectOfType<EventSystem>(true)) return *e;
    GameObject& obj = world.createObject("EventSystem");
    world.dontDestroyOnLoad(obj);
    return obj.addComponent<EventSystem>();
}

namespace {
// The answering system, remembered to spare a search per frame.
WorldLocal<Ref<EventSystem>> gCurrent;
}  // namespace

EventSystem* EventSystem::current() {
    World* w = World::currentOrNull();
    if (!w) return nullptr;
    Ref<EventSystem>& remembered = gCurrent.in(*w);
    // The remembered system is used only while it can still answer; once disabled or about to be
    // destroyed, it is replaced by a new search.
    if (EventSystem* e = remembered.get();
        e && e->isActiveAndEnabled() && !e->gameObject().destroyPending())
        return e;
    EventSystem* found = w->findObjectOfType<EventSystem>();
    remembered = found;
    return found;
}

std::vector<Graphic*> EventSystem::drawOrder(World& world) {
    std::vector<Drawn> drawn;
    for (GameObject* root : world.roots())
        if (!root->destroyPending()) collect(*root, 0, false, drawn);
    // The sort must be stable to keep the walk's order among equals: A(0), B(10), C(0) become A,
    // C, B.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(drawn.size());
    for (const Drawn& d : drawn) out.push_back(d.g);
    return out;
}

bool EventSystem::clippedAt(const Graphic& g, glm::vec2 screen) {
    const std::optional<Rect> area = ScrollRect::clipAreaOf(g);
    return area && !area->contains(screen);
}

std::vector<Graphic*> EventSystem::raycastAll(World& world, glm::vec2 screen) {
    std::vector<Graphic*> order = drawOrder(world);
    std::vector<Graphic*> hits;
    // Last drawn is topmost, so going backwards puts the topmost hit first, which raycast relies
    // on.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        if (!g->isRaycastable()) continue;
        Canvas* root = g->rectTransform().rootCanvas();
        // The canvas rectangle is compared in canvas coordinates, the clip area in screen
        // coordinates.
        if (root && g->canvasRect().contains(root->screenToCanvas(screen)) &&
            !clippedAt(*g, screen))
            hits.push_back(g);
    }
    return hits;
}

Graphic* EventSystem::raycast(World& world, glm::vec2 screen) {
    std::vector<Graphic*> hits = raycastAll(world, screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::isPointerOverGameObject() const {
    return raycast(world(), world().input().pointerPosition()) != nullptr;
}

void EventSystem::Update() {
    if (current() != this) return;  // one system answers the pointer
    const Input& in = world().input();
    const glm::vec2 p = in.pointerPosition();
    if (in.pointerDown() && in.pointerUp()) {
        // Both in one frame: the final held state tells which came first.
        if (in.pointerHeld()) {
            if (held_) pointerUp(p);
            pointerDown(p);
        } else {
            pointerDown(p);
            pointerUp(p);
        }
    } else if (in.pointerDown()) {
        // A press still open is finished first, so its target gets OnPointerUp before data_ is
        // reset.
        if (held_) pointerUp(p);
        pointerDown(p);
    } else if (in.pointerUp()) {
        // A release with no press open, as after OnDisable has cancelled it, is ignored.
        if (held_) pointerUp(p);
    } else if (held_ && p != lastPosition_) {
        pointerMove(p);
    }
    lastPosition_ = p;
}

void EventSystem::pointerDown(glm::vec2 p) {
    World& w = world();
    data_ = {};
    data_.position = data_.pressPosition = p;
    lastPosition_ = p;
    held_ = true;
    Graphic* hit = raycast(w, p);
    GameObject* hitObj = hit ? &hit->gameObject() : nullptr;
    data_.pointerCurrent = hitObj;
    GameObject* press = handlerObject<PointerHandler>(hitObj);
    data_.pointerPress = press;
    // Looked up apart from the press target: for a button inside a scroll view, the button takes
    // the press and the view the drag.
    dragTarget_ = handlerObject<DragHandler>(hitObj);
    send<PointerHandler>(w, press, "OnPointerDown",
                         [&](PointerHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::pointerMove(glm::vec2 p) {
    World& w = world();
    // Must be taken before lastPosition_ moves on, or the delta would be zero.
    data_.delta = p - lastPosition_;
    data_.position = p;
    lastPosition_ = p;
    GameObject* drag = dragTarget_.get();
    // Measured from the press, not from the last move: pressed at x 100, a move to 106 does
    // nothing and one to 112 begins the drag with a delta of 12 instead of 6.
    if (drag && !data_.dragging && glm::distance(p, data_.pressPosition) >= kDragThreshold) {
        data_.dragging = true;
        data_.delta = p - data_.pressPosition;  // the content then follows the finger exactly
        send<DragHandler>(w, drag, "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(data_); });
        // A scroll view that takes the drag takes it from the button under the finger.
        if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
            send<PointerHandler>(w, press, "OnPointerUp",
                                 [&](PointerHandler& h) { h.OnPointerUp(data_); });
            // With the press forgotten, pointerUp sends this object neither a second OnPointerUp
            // nor a click. When press and drag target are the same object, it keeps both.
            data_.pointerPress.reset();
        }
    }
    if (data_.dragging && drag && data_.delta != glm::vec2(0))
        send<DragHandler>(w, drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::pointerUp(glm::vec2 p) {
    World& w = world();
    // Delivers the last stretch of movement first, so a fast swipe can still begin its drag or get
    // its final OnDrag before the release.
    if (p != lastPosition_) pointerMove(p);
    data_.position = p;
    Graphic* hit = raycast(w, p);
    GameObject* hitObj = hit ? &hit->gameObject() : nullptr;
    data_.pointerCurrent = hitObj;
    if (GameObject* press = data_.pointerPress.get()) {
        send<PointerHandler>(w, press, "OnPointerUp",
                             [&](PointerHandler& h) { h.OnPointerUp(data_); });
        // Compares handler objects rather than graphics, so pressing a button's label and
        // releasing on its background still clicks.
        if (handlerObject<PointerHandler>(hitObj) == press) {
            data_.clickTime = w.time().realtimeSinceStartup();
            send<PointerHandler>(w, press, "OnPointerClick",
                                 [&](PointerHandler& h) { h.OnPointerClick(data_); });
        }
    }
    if (data_.dragging)
        send<DragHandler>(w, dragTarget_.get(), "OnEndDrag",
                          [&](DragHandler& h) { h.OnEndDrag(data_); });
    cancel();
}

void EventSystem::cancel() {
    data_.pointerPress.reset();
    data_.dragging = false;
    dragTarget_.reset();
    held_ = false;
}

void EventSystem::OnDisable() {
    // The drag target is told before cancel forgets it, so a begun drag does not stay open when
    // the system is switched off.
    if (data_.dragging)
        send<DragHandler>(world(), dragTarget_.get(), "OnEndDrag",
                          [&](DragHandler& h) { h.OnEndDrag(data_); });
    cancel();
}

}  // namespace zg
