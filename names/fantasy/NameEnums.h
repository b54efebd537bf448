#pragma once
// The enumerations of the fantasy name library. Gender names are the keys of the word lists;
// Mode names are part of a part's generator cache key.
#include <string_view>

namespace zg::RandomGenerator::Scripts {

enum class Gender { Neutral, Male, Female };
enum class Mode { Markov = 0, Item = 1, MarkovOrItem = 2 };
// Kept with each part; generation does not depend on it.
enum class MarkovMode { Letter, Word };
// Declared for word lists by origin; nothing uses it yet.
enum class Origin {
    Worldwide,
    American,
    Chinese,
    Dutch,
    English,
    French,
    German,
    Icelandic,
    Indian,
    Irish,
    Italian,
    Japanese,
    Russian,
    Spanish,
    Swedish,
    Swiss,
    Vietnamese,
};

constexpr std::string_view nameOf(Gender g) {
    switch (g) {
        case Gender::Male:
            return "Male";
        case Gender::Female:
            return "Female";
        default:
            return "Neutral";
    }
}

constexpr std::string_view nameOf(Mode m) {
    switch (m) {
        case Mode::Markov:
            return "Markov";
        case Mode::Item:
            return "Item";
        default:
            return "MarkovOrItem";
    }
}

}  // namespace zg::RandomGenerator::Scripts
