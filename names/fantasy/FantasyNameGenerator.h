#pragma once
// Sample component: GenerateName(race) shows "<race>: <made-up name>" in its label. Its random
// source is seeded once, before its first frame, from the world's seedable source, so a run's
// seed fixes its names. Owned by its GameObject.
#include <string>
#include <unordered_map>

#include "names/fantasy/Definition.h"
#include "names/fantasy/RandomSource.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {
class Text;
}

namespace zg::RandomGenerator::Sample::Scripts {

class FantasyNameGenerator : public Component {
public:
    FantasyNameGenerator();

    RandomGenerator::Scripts::RandomSource m_random;
    // Display name -> race: "Dwarf (Korrath)", "Elf", "Human", "Orc".
    std::unordered_map<std::string, RandomGenerator::Scripts::Definition> m_definitions;
    Ref<Text> text;

    void Start() override;
    // Leaves the label unchanged for a name that is not a key of m_definitions, and when the
    // name cannot be made (logged).
    void GenerateName(const std::string& generator);

    // Forgets every built-in word list's cached generators; the next names build them again
    // from the source they are given.
    static void ResetWordListCaches();
};

}  // namespace zg::RandomGenerator::Sample::Scripts
