#pragma once
// Finding user-interface elements by object name, for the automation driver, the autoplayer and
// tests. Names are unique among active objects, so the first match is the one.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Handle.h"

namespace zg {

class GameObject;
class Selectable;
class Text;
class World;

class UiQuery {
public:
    // An active object named `name` with an enabled, interactable control (Button, Toggle, ...);
    // nullptr when there is none. Its click() presses it (a Toggle flips).
    static Selectable* findActiveButton(World& world, std::string_view name);
    // As above, without the interactable test.
    static Selectable* findActiveControl(World& world, std::string_view name);
    // Presses the control named `name`; false (and a log line) when none is active and
    // interactable.
    static bool clickByName(World& world, std::string_view name);
    // The Text on the active object named `name`, or nullptr.
    static Text* findActiveText(World& world, std::string_view name);
    // Active in the hierarchy with no switched-off Canvas on it or above it: what the player can
    // see. Drivers treat anything else as inactive.
    static bool isShown(const GameObject& obj);
    // The first shown object named `name`, or nullptr.
    static GameObject* findShown(World& world, std::string_view name);
    // A shown object named `name` with an interactable control, or nullptr.
    static Selectable* findShownControl(World& world, std::string_view name);
    // What findShownControl gives for the first of `names` that has one, in one walk of the
    // world instead of one per name; `which` is that name's index (names.size() for none).
    static Selectable* findFirstShownControl(World& world, std::span<const std::string_view> names,
                                             size_t& which);
    // Every active, interactable control, in hierarchy order.
    static std::vector<Selectable*> activeControls(World& world);

    // findFirstShownControl for a fixed list of names asked again and again (the autoplayer's
    // prompts): it remembers which objects bear one of the names until an object is made, freed
    // or renamed, and tests only those; whether each is shown and interactable is asked afresh
    // every time, so the answer is the full walk's.
    class FirstShownControl {
    public:
        // The names must outlive this.
        explicit FirstShownControl(std::span<const std::string_view> names) : names_(names) {}
        Selectable* find(World& world, size_t& which);

    private:
        struct Candidate {
            Ref<GameObject> object;
            size_t name;  // index in names_
        };
        std::span<const std::string_view> names_;
        const World* world_ = nullptr;
        unsigned long long objectsRevision_ = 0;
        unsigned long long hierarchyRevision_ = 0;
        std::vector<Candidate> candidates_;  // in the order of the world's objects
    };
};

}  // namespace zg
