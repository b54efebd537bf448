#include "names/fantasy/races/HumanNames.h"

#include "names/fantasy/races/WordListPart.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

PartDefinition& HumanNames::Forename() {
    static const std::vector<std::string> kMale{
        "aaron",   "adam",    "adrian",  "alan",    "albert",  "alex",     "alfie",   "andrew",
        "anthony", "archie",  "arthur",  "austin",  "barry",   "ben",      "bernard", "bill",
        "blake",   "bob",     "bradley", "brandon", "brian",   "bruce",    "bryan",   "caleb",
        "calvin",  "cameron", "carl",    "carlos",  "charles", "charlie",  "chris",   "christian",
        "clark",   "colin",   "connor",  "craig",   "daniel",  "darren",   "david",   "dean",
        "dennis",  "derek",   "dominic", "donald",  "douglas", "dylan",    "eddie",   "edward",
        "elijah",  "elliot",  "eric",    "ethan",   "evan",    "felix",    "frank",   "fred",
        "gabriel", "gary",    "george",  "gordon",  "graham",  "grant",    "harry",   "harvey",
        "henry",   "howard",  "hugo",    "ian",     "isaac",   "jack",     "jacob",   "jake",
        "james",   "jason",   "jeff",    "jeremy",  "jesse",   "joe",      "joel",    "john",
        "jonah",   "jordan",  "joseph",  "joshua",  "julian",  "justin",   "keith",   "kevin",
        "kyle",    "lance",   "larry",   "leo",     "leon",    "lewis",    "liam",    "logan",
        "louis",   "lucas",   "luke",    "malcolm", "marcus",  "mark",     "martin",  "matthew",
        "max",     "michael", "miles",   "nathan",  "neil",    "nicholas", "noah",    "oliver",
        "oscar",   "owen",    "patrick", "paul",    "peter",   "philip",   "ralph",   "ray",
        "richard", "robert",  "roger",   "ronald",  "ross",    "russell",  "ryan",    "sam",
    };
    static const std::vector<std::string> kFemale{
        "abbie",    "abby",   "abigail",   "ada",      "adele",     "agnes",     "alice",
        "alison",   "amanda", "amber",     "amelia",   "amy",       "andrea",    "angela",
        "anna",     "annie",  "april",     "ava",      "barbara",   "beatrice",  "bella",
        "beth",     "betty",  "bonnie",    "brenda",   "bridget",   "brooke",    "camilla",
        "carla",    "carol",  "caroline",  "carrie",   "catherine", "charlotte", "chloe",
        "claire",   "clara",  "daisy",     "dana",     "debbie",    "denise",    "diana",
        "donna",    "dora",   "edith",     "eleanor",  "elizabeth", "ella",      "ellie",
        "eloise",   "emily",  "emma",      "erica",    "erin",      "esther",    "eva",
        "evelyn",   "faith",  "fiona",     "florence", "frances",   "freya",     "gemma",
        "georgia",  "grace",  "hannah",    "harriet",  "hazel",     "heather",   "helen",
        "holly",    "imogen", "iris",      "isabel",   "isla",      "ivy",       "jade",
        "jane",     "janet",  "jasmine",   "jean",     "jennifer",  "jessica",   "jill",
        "joan",     "joanna", "josephine", "joy",      "judith",    "julia",     "june",
        "karen",    "kate",   "katie",     "kayla",    "laura",     "lauren",    "leah",
        "lily",     "linda",  "lisa",      "lucy",     "lydia",     "maggie",    "margaret",
        "maria",    "martha", "mary",      "matilda",  "megan",     "melissa",   "mia",
        "michelle", "millie", "molly",     "nancy",    "naomi",     "natalie",   "nicole",
        "nina",     "olivia", "paige",     "pamela",   "patricia",  "penny",     "phoebe",
        "poppy",    "rachel", "rebecca",   "rose",     "ruby",      "ruth",      "sally",
        "samantha", "sara",   "sarah",     "scarlett",
    };
    static PartDefinition part =
        wordListPart(Mode::MarkovOrItem, 10, {{"Male", kMale}, {"Female", kFemale}});
    return part;
}

PartDefinition& HumanNames::SurnamePrefix() {
    static const std::vector<std::string> kNeutral{
        "alpen",   "amber",  "ash",     "autumn",  "bald",   "barley",   "bear",    "beech",
        "bell",    "berry",  "birch",   "black",   "blade",  "blue",     "boulder", "bramble",
        "brass",   "bright", "bronze",  "brook",   "brown",  "buck",     "bush",    "calm",
        "cedar",   "chalk",  "cherry",  "clay",    "clear",  "cliff",    "cloud",   "clover",
        "coal",    "cold",   "copper",  "coral",   "corn",   "crane",    "crest",   "crow",
        "crystal", "dark",   "dawn",    "deep",    "deer",   "dew",      "dove",    "down",
        "dragon",  "dream",  "drift",   "dry",     "dusk",   "dust",     "eagle",   "earth",
        "east",    "ebon",   "elder",   "elm",     "ember",  "even",     "fair",    "falcon",
        "fall",    "far",    "fawn",    "feather", "fern",   "field",    "fire",    "flint",
        "flower",  "fog",    "forest",  "fox",     "free",   "frost",    "gold",    "golden",
        "grass",   "gray",   "green",   "grey",    "hall",   "hammer",   "hard",    "hawk",
        "hazel",   "heart",  "heather", "high",    "hill",   "holly",    "honey",   "horn",
        "ice",     "iron",   "ivy",     "keen",    "lake",   "lark",     "leaf",    "light",
        "lily",    "lion",   "little",  "long",    "low",    "maple",    "marsh",   "meadow",
        "mid",     "mill",   "mist",    "moon",    "moss",   "mountain", "night",   "north",
        "nut",     "oak",    "ocean",   "old",     "pale",   "pine",     "plain",   "pond",
        "quick",   "rain",   "raven",   "red",     "reed",   "river",    "rock",    "rose",
        "rough",   "round",  "rush",    "sage",    "salt",   "sand",     "sea",     "shadow",
        "sharp",   "shield", "short",   "silver",  "sky",    "slate",    "slow",    "smooth",
        "snow",    "soft",   "south",   "spark",   "spring", "star",     "steel",   "stern",
        "still",   "stone",  "storm",   "straw",   "strong", "summer",   "sun",     "swift",
        "tall",    "thorn",  "thunder", "tide",    "timber", "true",     "twin",    "vale",
        "war",     "water",  "west",    "wheat",   "white",  "wild",     "willow",  "wind",
        "winter",  "wolf",   "wood",    "wren",    "young",  "acorn",    "apple",   "arrow",
        "aspen",   "badger", "barn",    "bay",     "bent",   "blaze",    "bloom",   "bold",
        "boar",    "brick",  "briar",   "broad",   "burn",   "cinder",   "cobble",  "cool",
        "crab",    "dale",   "elk",     "glen",    "knoll",  "oat",      "pebble",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

PartDefinition& HumanNames::SurnameSuffix() {
    static const std::vector<std::string> kNeutral{
        "arm",     "arrow",   "ash",    "bane",    "bank",   "bark",    "beam",    "bear",
        "bell",    "bend",    "berry",  "blade",   "bloom",  "blossom", "bluff",   "born",
        "bough",   "bow",     "branch", "breaker", "breath", "breeze",  "bridge",  "brook",
        "brow",    "brush",   "burn",   "bush",    "caller", "chaser",  "cliff",   "cloud",
        "crest",   "crown",   "dale",   "dancer",  "dew",    "down",    "drifter", "dust",
        "eye",     "fall",    "fang",   "feather", "fell",   "field",   "fire",    "fist",
        "flame",   "flower",  "fly",    "foot",    "ford",   "forest",  "forge",   "fort",
        "fury",    "gaze",    "glade",  "glen",    "grove",  "guard",   "gust",    "hair",
        "hall",    "hammer",  "hand",   "harbor",  "haven",  "hawk",    "heart",   "helm",
        "hide",    "hill",    "hollow", "horn",    "hound",  "hunter",  "keeper",  "knight",
        "lake",    "lance",   "land",   "leaf",    "light",  "mane",    "mantle",  "mark",
        "marsh",   "mead",    "meadow", "mill",    "mist",   "moon",    "more",    "mound",
        "mount",   "oak",     "pass",   "path",    "peak",   "pelt",    "pine",    "pond",
        "pool",    "rain",    "ridge",  "rider",   "river",  "rock",    "root",    "rose",
        "run",     "runner",  "scar",   "seeker",  "shade",  "shadow",  "shaper",  "shard",
        "shield",  "shine",   "shore",  "singer",  "snow",   "song",    "spark",   "spear",
        "spell",   "spire",   "spring", "stalker", "star",   "steel",   "stone",   "storm",
        "stream",  "strider", "strike", "sun",     "sword",  "tail",    "thorn",   "tide",
        "tower",   "trail",   "tree",   "vale",    "vein",   "walker",  "ward",    "watch",
        "water",   "wave",    "way",    "weaver",  "well",   "whisper", "wind",    "wing",
        "wood",    "worth",   "wright", "beard",   "brand",  "cap",     "claw",    "coat",
        "dell",    "eater",   "gate",   "grip",    "ham",    "ley",     "low",     "man",
        "mere",    "mond",    "side",   "smith",   "son",    "stead",   "ton",     "twig",
        "wick",    "wise",    "bury",   "by",      "cot",    "croft",   "fold",    "gard",
        "grave",   "hart",    "hurst",  "kin",     "lock",   "ly",      "mouth",   "stow",
        "thwaite", "tun",     "vane",   "wald",    "wold",   "wyn",     "wren",    "yard",
        "barrow",  "burrow",  "fen",    "tusk",    "cairn",  "copse",   "dyke",    "fern",
    };
    static PartDefinition part = wordListPart(Mode::Item, 10, {{"Neutral", kNeutral}});
    return part;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
