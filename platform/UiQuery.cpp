#include "platform/UiQuery.h"

#include "platform/Log.h"
#include "platform/Selectable.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

namespace {
template <class T, class Pred>
T* findOn(World& world, std::string_view name, Pred&& ok) {
    for (const auto& o : world.objects()) {
        if (o->destroyPending || o->name() != name || !o->activeInHierarchy()) continue;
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
    if (!s || !s->click()) {
        Log::warning(cat("no active, interactable control named '", name, "'"));
        return false;
    }
    return true;
}

Text* UiQuery::findActiveText(World& world, std::string_view name) {
    return findOn<Text>(world, name, [](Text&) { return true; });
}

std::vector<Selectable*> UiQuery::activeControls(World& world) {
    std::vector<Selectable*> out;
    for (GameObject* root : world.roots())
        for (Selectable* s : root->getComponentsInChildren<Selectable>())
            if (s->isInteractable()) out.push_back(s);
    return out;
}

}  // namespace zg
