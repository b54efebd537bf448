#include "names/fantasy/races/ElfNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& ElfNames::ForenamePrefixConsonant() {
    static const std::vector<std::string> kNeutral{
        "ael",  "aer",   "af",    "abus",  "acirn", "aebov", "aen",  "aend",  "aess",  "aev",
        "ais",  "an",    "arn",   "atand", "av",    "bom",   "burn", "das",   "eal",   "ealir",
        "ear",  "eas",   "eav",   "en",    "ephol", "er",    "esud", "etell", "fov",   "giv",
        "iad",  "iaf",   "iall",  "iar",   "ias",   "iath",  "iav",  "ill",   "ilud",  "im",
        "imom", "inall", "iss",   "ith",   "ithed", "ived",  "od",   "oder",  "onof",  "os",
        "phid", "phod",  "thin",  "thuv",  "uf",    "ul",    "urn",  "us",    "yfern", "ylill",
        "ymas", "ysill", "ythur", "ytith",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& ElfNames::ForenamePrefixVowel() {
    static const std::vector<std::string> kNeutral{
        "ama",  "aza", "adae", "adi",  "agai", "amo",  "ara",  "asia", "azo",
        "bai",  "bia", "da",   "ebae", "ele",  "etha", "fae",  "ibai", "ida",
        "igi",  "ile", "ine",  "inea", "izai", "ize",  "izo",  "oba",  "obae",
        "obea", "ola", "olea", "osia", "ova",  "ufae", "unea", "via",  "zo",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& ElfNames::ForenameSuffixVowel() {
    static const std::vector<std::string> kNeutral{
        "a",       "abrar",   "adar",    "aar",     "adhan",  "adhar",   "adhia",   "ador",
        "adra",    "aeae",    "aedhar",  "aedhis",  "aedrar", "aeil",    "ael",     "aelae",
        "aelthor", "aendr",   "aendril", "aerion",  "aetha",  "aethion", "aian",    "aiar",
        "aidran",  "aidrar",  "ailion",  "aisa",    "aithae", "aithil",  "aliel",   "anar",
        "andrae",  "ariel",   "arionae", "arionar", "ath",    "athae",   "athis",   "athor",
        "eaan",    "eadh",    "eadil",   "eadril",  "eaia",   "ealiel",  "ealtha",  "ealthia",
        "eandrae", "eandria", "easa",    "easan",   "easis",  "eath",    "eathar",  "eavan",
        "edae",    "ediel",   "edra",    "edril",   "eil",    "elthion", "elthis",  "endrar",
        "endrion", "era",     "erar",    "eria",    "eriona", "erionor", "evil",    "evion",
        "ia",      "iaa",     "iae",     "iaion",   "iais",   "ial",     "ialor",   "ialtha",
        "iandris", "iaril",   "iarion",  "iathor",  "iavan",  "iavar",   "iaviel",  "iavil",
        "idar",    "idhan",   "idion",   "iiel",    "ilan",   "ilis",    "ilthia",  "ilthion",
        "ilthis",  "ilthor",  "indria",  "inia",    "ior",    "irae",    "itha",    "ithil",
        "ivis",    "odha",    "odis",    "oil",     "olan",   "olthil",  "olthion", "ondriel",
        "ondril",  "ora",     "orionar", "osis",    "othar",  "ova",     "ovis",    "ua",
        "ud",      "udhia",   "udhion",  "udion",   "udor",   "ulae",    "unis",    "usion",
        "uthil",   "uviel",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& ElfNames::ForenameSuffixConsonant() {
    static const std::vector<std::string> kNeutral{
        "la",     "lae",    "lam",     "daendra", "dea",     "deril",   "dia",     "din",
        "dom",    "faeril", "faes",    "fain",    "fial",    "fiam",    "fias",    "fondra",
        "forion", "lain",   "lainn",   "lar",     "liath",   "lo",      "lu",      "lus",
        "ma",     "maer",   "maeril",  "main",    "mal",     "mias",    "mir",     "mirion",
        "mith",   "muth",   "naenn",   "nea",     "nean",    "neandra", "ner",     "nias",
        "nin",    "phai",   "phairil", "phas",    "phem",    "phin",    "phunn",   "ra",
        "raenn",  "raim",   "rea",     "reath",   "renn",    "rian",    "riaril",  "ron",
        "saer",   "saeth",  "sail",    "sainn",   "saith",   "sia",     "sin",     "sol",
        "sonn",   "sor",    "tai",     "taim",    "taindra", "tainn",   "tairil",  "teandra",
        "the",    "thea",   "thearil", "theth",   "thin",    "tiann",   "tiarion", "tum",
        "tur",    "vainn",  "van",     "var",     "varion",  "vea",     "vem",     "vi",
        "viann",  "voth",   "vur",     "vurion",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& ElfNames::Surname() {
    static const std::vector<std::string> kNeutral{
        "aldanae",  "augendil",  "altherin",  "argadan",   "arlaeth",   "arrendil",  "arverin",
        "carennor", "cavithil",  "endanthor", "engadan",   "ennuviel",  "fathuviel", "favaeth",
        "faverin",  "garerin",   "ilgadan",   "ilsanthor", "ilthilmar", "irdorin",   "lalerin",
        "lavilmar", "lilathar",  "lolanthor", "miniel",    "nanaeth",   "nanion",    "narondil",
        "navadan",  "nidarion",  "nidendil",  "nigiel",    "nilarion",  "qudadan",   "rigiel",
        "rinarion", "sadaeth",   "sagadan",   "sidondil",  "sisorin",   "tadion",    "tagathar",
        "thsennor", "ththendil", "vanuviel",  "vatherin",  "yararion",
    };
    static PartDefinition part = wordListPart(Mode::MarkovOrItem, 12, {{"Neutral", kNeutral}});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
