/*
 * Turns a part's word lists into text. GeneratePart settles the type first and the mode second,
 * then gets a generator for that pair from generatorFor, which builds it on first use and caches
 * it.
 */
#include "names/fantasy/PartDefinition.h"

#include <algorithm>

#include "names/fantasy/generators/ItemGeneratorBuilder.h"
#include "names/fantasy/generators/MarkovGeneratorBuilder.h"

namespace zg::RandomGenerator::Scripts {

// `random` matters only when a generator is built; on a cache hit it is ignored. `type` must be a
// key of Source, or `examples` stays null; GeneratePart sees to that.
std::shared_ptr<Generators::IGenerator> PartDefinition::generatorFor(Scripts::Mode m,
                                                                     const std::string& type,
                                                                     const RandomSource& random) {
    // Mode::Item with type "Male" gives "ItemMale".
    const std::string key = std::string(nameOf(m)) + type;
    if (auto it = m_generators.find(key); it != m_generators.end()) return it->second;
    const std::vector<std::string>* examples = nullptr;
    // There is no break, so the last of several entries with the same type wins.
    for (const auto& [t, list] : Source)
        if (t == type) examples = &list;
    std::shared_ptr<Generators::IGenerator> generator;
    if (m == Scripts::Mode::Item) {
        Generators::ItemGeneratorBuilder builder(random);
        builder.Teach(*examples);
        generator = builder.ToGenerator();
    } else {
        Generators::MarkovGeneratorBuilder builder(MarkovOrder.value_or(kDefaultMarkovOrder),
                                                   random);
        builder.Teach(*examples);
        generator = builder.ToGenerator();
    }
    m_generators.emplace(key, generator);
    return generator;
}

std::string PartDefinition::GeneratePart(const RandomSource& random, std::string_view type) {
    std::string chosen(type);
    const bool known = std::any_of(Source.begin(), Source.end(),
                                   [&](const auto& entry) { return entry.first == type; });
    if (type.empty() || !known) {
        if (Source.empty()) throw Generators::InvalidOperationError("part has no word lists");
        chosen =
            Source[static_cast<size_t>(drawBelow(*random, static_cast<int>(Source.size())))].first;
    }
    Scripts::Mode m = Mode;
    // Relies on the enum's values: 0 is Markov and 1 is Item, each with an even chance.
    if (m == Scripts::Mode::MarkovOrItem) m = static_cast<Scripts::Mode>(drawBelow(*random, 2));

    const auto generator = generatorFor(m, chosen, random);
    if (m == Scripts::Mode::Item) return generator->Generate();

    const size_t maxLength = static_cast<size_t>(MaxLength.value_or(kDefaultMaxLength));
    std::string result;
    // With the default limit of 10, lengths 3 to 9 end the loop early. If no attempt fits, the
    // last word is returned whatever its length. Each retry uses up further draws from the
    // generator's source.
    for (int attempt = 0; attempt < kMarkovAttempts; ++attempt) {
        result = generator->Generate();
        if (result.size() > 2 && result.size() < maxLength) break;
    }
    return result;
}

}  // namespace zg::RandomGenerator::Scripts
