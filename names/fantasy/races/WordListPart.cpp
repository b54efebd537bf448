/*
 * Reads word lists from text assets and wraps them into name parts. wordListPart calls
 * loadWordList once per type and stores each result under that type's name.
 */
#include "names/fantasy/races/WordListPart.h"

#include "localization/AssetPaths.h"

namespace zg::RandomGenerator::Scripts::FantasyNameGenerators {

std::vector<std::string> loadWordList(std::string_view race, std::string_view part,
                                      std::string_view type) {
    std::string path = "names/";
    path.append(race).append("/").append(part).append(".").append(type).append(".txt");
    std::vector<std::string> words;
    const std::optional<std::string> text = AssetPaths::readText(path);  // logs when missing
    if (!text) return words;
    size_t from = 0;
    // For "ash\r\n\noak" the pieces are "ash\r", an empty one and "oak", which leaves "ash" and
    // "oak". A last line without a newline still counts, and a closing newline only adds an empty
    // piece that is dropped. Spaces are kept as they are.
    while (from <= text->size()) {
        size_t end = text->find('\n', from);
        if (end == std::string::npos) end = text->size();
        std::string word = text->substr(from, end - from);
        if (!word.empty() && word.back() == '\r') word.pop_back();
        if (!word.empty()) words.push_back(std::move(word));
        from = end + 1;
    }
    return words;
}

PartDefinition wordListPart(Mode mode, int maxLength, std::string_view race, std::string_view part,
                            std::initializer_list<const char*> types) {
    PartDefinition p;
    for (const char* type : types) p.Source.emplace_back(type, loadWordList(race, part, type));
    p.Mode = mode;
    p.MaxLength = maxLength;
    p.MarkovMode = MarkovMode::Word;
    p.MarkovOrder = 2;
    return p;
}

}  // namespace zg::RandomGenerator::Scripts::FantasyNameGenerators
