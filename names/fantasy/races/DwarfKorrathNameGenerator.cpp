#include "names/fantasy/races/DwarfKorrathNameGenerator.h"

#include "names/fantasy/races/DwarfNames.h"
#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& DwarfKorrathNameGenerator::s_forename() {
    static const std::vector<std::string> kNeutral{
        "dagrik",  "thaugnit", "utror",   "bobin",  "bodur",   "bogar",   "braimli", "brauthor",
        "brini",   "daurak",   "dini",    "dodin",  "drauli",  "dreki",   "fadol",   "faigrim",
        "foli",    "gaunit",   "glaibin", "grerik", "kaigrim", "kaki",    "kraili",  "krani",
        "kraubin", "krauki",   "kredin",  "krenit", "kroli",   "kurak",   "laibin",  "laumli",
        "loror",   "madur",    "maibrek", "nauni",  "nidur",   "ninor",   "nurim",   "rabin",
        "raror",   "ronor",    "rorin",   "tadol",  "taunit",  "thaibin", "thredol", "thuki",
        "thunit",  "toli",     "vini",
    };
    static PartDefinition part = wordListPart(Mode::MarkovOrItem, 12, {{"Neutral", kNeutral}});
    return part;
}

DwarfKorrathNameGenerator::DwarfKorrathNameGenerator() {
    Name = "Dwarf (Korrath)";
    SupportedTypes = {"Neutral"};
    DefinitionFormats.push_back(DefinitionFormat{
        "Forename Surname",
        {
            {"{0} {1}{2}",
             {&s_forename(), &DwarfNames::PrefixAdjective(), &DwarfNames::SuffixNoun()}},
            {"{0} {1}{2}",
             {&s_forename(), &DwarfNames::PrefixNoun(), &DwarfNames::SuffixAdjective()}},
        }});
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
