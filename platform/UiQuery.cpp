/*
 * Looks up scene objects and controls by exact name and clicks them. The active lookups need an
 * active object and an enabled component; the shown ones go through isShown(), which also rejects
 * objects at or under a disabled canvas. Searches over several names prefer the earliest name in
 * the list, not the first object met, and FirstShownControl keeps the name matches between calls
 * but checks visibility on each one.
 */
#include "platform/UiQuery.h"

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/Selectable.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

namespace {
template <class T, class Pred>
T* findOn(World& world, std::string_view name, Pred&& ok) {
    for (const auto& o : world.objects()) {
        if (o->destroyPending() || o->name() != name || !o->activeInHierarchy()) continue;
        // An object that has the name but no fitting component does not end the search; a later
        // object with the same name can still match.
        for (T* t : o->getComponents<T>())
            if (t->enabled() && ok(*t)) return t;
    }
    return nullptr;
}
}  // namespace

Selectable* UiQuery::findActiveButton(World& world, std::string_view name) {
    return findOn<Selectable>(world, name, [](Selectable& s) { return s.isInteractable(); });
}

Selectable* UiQuery::findActiveControl(World& world, std::string_view name) {
    return findOn<Selectable>(world, name, [](Selectable&) { return true; });
}

bool UiQuery::clickByName(World& world, std::string_view name) {
    Selectable* s = findActiveButton(world, name);
    // click() can still return false for a control that was found, so both cases end in the
    // warning.
    if (!s || !s->click()) {
        Log::warning(cat("no active, interactable control named '", name, "'"));
        return false;
    }
    return true;
}

Text* UiQuery::findActiveText(World& world, std::string_view name) {
    return findOn<Text>(world, name, [](Text&) { return true; });
}

// Walks from the object up to its root; one disabled canvas on the way hides it, unless that
// canvas is dying.
bool UiQuery::isShown(const GameObject& obj) {
    if (!obj.activeInHierarchy()) return false;
    // Asked every few frames for every prompt: no list of the canvases is made.
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (const Canvas* canvas = detail::componentAs<Canvas>(c.get());
                canvas && !detail::dying(*c) && !canvas->enabled())
                return false;
    return true;
}

GameObject* UiQuery::findShown(World& world, std::string_view name) {
    for (const auto& o : world.objects())
        if (!o->destroyPending() && o->name() == name && isShown(*o)) return o.get();
    return nullptr;
}

Selectable* UiQuery::findShownControl(World& world, std::string_view name) {
    for (const auto& o : world.objects()) {
        if (o->destroyPending() || o->name() != name || !isShown(*o)) continue;
        for (Selectable* s : o->getComponents<Selectable>())
            if (s->isInteractable()) return s;
    }
    return nullptr;
}

namespace {
// The shown, interactable control on `o`, or nullptr.
Selectable* shownControlOf(const GameObject& o) {
    if (o.destroyPending() || !UiQuery::isShown(o)) return nullptr;
    for (const auto& c : o.components())
        if (Selectable* s = detail::componentAs<Selectable>(c.get());
            s && !detail::dying(*c) && s->isInteractable())
            return s;
    return nullptr;
}

// Objects whose name is one of `names`, with that name's index, in objects' order. Most names
// have a length no listed name has: one bit test passes them by.
template <class F>
void forNamed(World& world, std::span<const std::string_view> names, F&& f) {
    uint64_t lengths = 0;
    // Names of 4 and 6 letters set bits 4 and 6, so an object with a 5-letter name is skipped
    // without comparing text. Shifting by 64 or more is undefined, so longer names set no bit and
    // objects with such names are always compared.
    for (std::string_view n : names) lengths |= n.size() < 64 ? uint64_t{1} << n.size() : 0;
    for (const auto& o : world.objects()) {
        const size_t len = o->name().size();
        if (len < 64 && !(lengths >> len & 1)) continue;
        size_t i = 0;
        while (i < names.size() && names[i] != o->name()) ++i;
        // A false from f ends the walk early.
        if (i < names.size() && !f(*o, i)) return;
    }
}
}  // namespace

Selectable* UiQuery::findFirstShownControl(World& world, std::span<const std::string_view> names,
                                           size_t& which) {
    which = names.size();
    Selectable* found = nullptr;
    forNamed(world, names, [&](GameObject& o, size_t i) {
        // Only a name earlier in the list than the best so far can change the answer.
        if (i >= which) return true;
        if (Selectable* s = shownControlOf(o)) {
            which = i;
            found = s;
        }
        // Index 0 cannot be beaten, so the walk ends there. With names OK and Close, meeting Close
        // first gives 1, and a later OK still replaces it with 0.
        return which != 0;
    });
    return found;
}

Selectable* UiQuery::FirstShownControl::find(World& world, size_t& which) {
    // The list is rebuilt for another world or when either revision has moved; otherwise the name
    // comparison is skipped.
    if (world_ != &world || objectsRevision_ != world.objectsRevision() ||
        hierarchyRevision_ != world.hierarchyRevision()) {
        candidates_.clear();
        forNamed(world, names_, [&](GameObject& o, size_t i) {
            candidates_.push_back({Ref<GameObject>(o), i});
            return true;
        });
        world_ = &world;
        objectsRevision_ = world.objectsRevision();
        hierarchyRevision_ = world.hierarchyRevision();
    }
    // Stays at names_.size() when nothing fits, the caller's sign of no match.
    which = names_.size();
    Selectable* found = nullptr;
    for (const Candidate& c : candidates_) {
        if (c.name >= which) continue;
        GameObject* o = c.object.get();
        if (!o) continue;
        // The list holds name matches only, so whether a control is shown and interactable is
        // worked out on each call.
        if (Selectable* s = shownControlOf(*o)) {
            which = c.name;
            found = s;
            if (which == 0) break;
        }
    }
    return found;
}

std::vector<Selectable*> UiQuery::activeControls(World& world) {
    std::vector<Selectable*> out;
    for (GameObject* root : world.roots())
        for (Selectable* s : root->getComponentsInChildren<Selectable>())
            if (s->isInteractable()) out.push_back(s);
    return out;
}

}  // namespace zg
