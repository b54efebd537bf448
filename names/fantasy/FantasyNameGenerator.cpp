/*
 * Keeps a table of race definitions and shows a name made by the one asked for. The constructor
 * fills the table, Start creates the random source, and GenerateName passes that source down to
 * the race's parts. Those parts are static and cache generators that hold on to a source, which is
 * why ResetWordListCaches exists.
 */
#include "names/fantasy/FantasyNameGenerator.h"

#include <limits>

#include "names/fantasy/races/DwarfKorrathNameGenerator.h"
#include "names/fantasy/races/DwarfNames.h"
#include "names/fantasy/races/ElfNameGenerator.h"
#include "names/fantasy/races/ElfNames.h"
#include "names/fantasy/races/HumanNameGenerator.h"
#include "names/fantasy/races/HumanNames.h"
#include "names/fantasy/races/OrcNameGenerator.h"
#include "names/fantasy/races/OrcNames.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg::RandomGenerator::Sample::Scripts {

namespace races = RandomGenerator::Scripts::FantasyNameGenerators;

FantasyNameGenerator::FantasyNameGenerator() {
    m_definitions.reserve(11);
    // Each race is copied into a plain Definition, so only the base's fields are kept. The copied
    // formats still point to the same static parts, and so share their caches.
    for (RandomGenerator::Scripts::Definition d :
         {RandomGenerator::Scripts::Definition(races::DwarfKorrathNameGenerator()),
          RandomGenerator::Scripts::Definition(races::ElfNameGenerator()),
          RandomGenerator::Scripts::Definition(races::HumanNameGenerator()),
          RandomGenerator::Scripts::Definition(races::OrcNameGenerator())})
        m_definitions.emplace(d.Name, d);
}

void FantasyNameGenerator::Start() {
    // Drawn from the world's source rather than the clock, so that --seed replays the names.
    const int seed = world().random().range(0, std::numeric_limits<int>::max());
    m_random = std::make_shared<Random>(static_cast<uint32_t>(seed));
}

void FantasyNameGenerator::GenerateName(const std::string& generator) {
    auto it = m_definitions.find(generator);
    // Returns before anything is drawn, so an unknown race does not shift the names that follow.
    if (it == m_definitions.end()) return;
    // Generate dereferences the source, so one must exist by now.
    if (!m_random) Start();  // asked before its first frame
    try {
        // Runs before setText, so a throw leaves the label's old text in place.
        const std::string name = it->second.Generate(m_random);
        if (Text* label = text.get()) label->setText(it->first + ": " + name);
    } catch (const std::exception& e) {
        Log::error(cat("no ", generator, " name made: ", e.what()));
    }
}

// Affects every component, since the parts are shared. Until it is called, a cached generator goes
// on drawing from the source it was built with, even when GenerateName passes another. A part left
// out of this list would keep its old source.
void FantasyNameGenerator::ResetWordListCaches() {
    for (RandomGenerator::Scripts::PartDefinition* p :
         {&races::DwarfNames::PrefixAdjective(), &races::DwarfNames::SuffixNoun(),
          &races::DwarfNames::PrefixNoun(), &races::DwarfNames::SuffixAdjective(),
          &races::DwarfKorrathNameGenerator::s_forename(),
          &races::ElfNames::ForenamePrefixConsonant(), &races::ElfNames::ForenamePrefixVowel(),
          &races::ElfNames::ForenameSuffixVowel(), &races::ElfNames::ForenameSuffixConsonant(),
          &races::ElfNames::Surname(), &races::HumanNames::Forename(),
          &races::HumanNames::SurnamePrefix(), &races::HumanNames::SurnameSuffix(),
          &races::OrcNames::Forename(), &races::OrcNames::SurnamePrefix(),
          &races::OrcNames::Surname()})
        p->ClearGenerators();
}

}  // namespace zg::RandomGenerator::Sample::Scripts
