#include "names/fantasy/races/DwarfNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& DwarfNames::PrefixAdjective() {
    static const std::vector<std::string> kNeutral{
        "barbed", "battle",  "beaten", "bitter", "black",  "bloody",  "bold",   "brave", "broad",
        "bronze", "burning", "coal",   "cold",   "copper", "cracked", "craggy", "dark",  "deep",
        "dusky",  "fierce",  "flint",  "forged", "frosty", "giant",   "gilded", "gold",  "granite",
        "grey",   "grim",    "hard",   "heavy",  "hollow", "iron",    "jagged", "keen",  "mighty",
        "old",    "proud",   "red",    "rough",  "rusty",  "scarred", "silver", "steel", "stern",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& DwarfNames::SuffixNoun() {
    static const std::vector<std::string> kNeutral{
        "arm",      "armour", "axe",   "beard", "belly",   "blade", "bone",   "boot",   "bow",
        "brow",     "chest",  "cloak", "crag",  "fist",    "foot",  "forge",  "hammer", "hand",
        "heart",    "helm",   "hide",  "horn",  "keg",     "mace",  "mantle", "pick",   "shield",
        "shoulder", "skin",   "spear", "stone", "tooth",   "vein",  "back",   "brand",  "eye",
        "fang",     "girdle", "grip",  "jaw",   "knuckle", "mail",  "nose",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& DwarfNames::PrefixNoun() {
    static const std::vector<std::string> kNeutral{
        "ash",    "barrel",   "battle", "anvil", "bear",  "boulder", "bronze", "cave",  "coal",
        "copper", "dragon",   "fire",   "flame", "forge", "frost",   "gem",    "gold",  "granite",
        "iron",   "mountain", "oak",    "ore",   "rock",  "rune",    "silver", "steel", "stone",
        "storm",  "thunder",  "troll",  "wolf",  "ale",   "boar",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& DwarfNames::SuffixAdjective() {
    static const std::vector<std::string> kNeutral{
        "bane",   "basher",  "beater", "biter",    "born",    "breaker", "brewer",
        "burner", "carver",  "chewer", "cleaver",  "crusher", "cutter",  "delver",
        "digger", "fist",    "forger", "grinder",  "guard",   "hammer",  "heart",
        "hewer",  "keeper",  "mauler", "miner",    "pounder", "ripper",  "shaper",
        "shield", "smasher", "smith",  "splitter", "stomper", "wielder",
    };
    static PartDefinition part = wordListPart(Mode::MarkovOrItem, 12, {{"Neutral", kNeutral}});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
