#pragma once
// One kind of name part (a forename, a surname prefix, ...): example words per type (a Gender
// name), and whether a part is a whole example (Item), a word made up from the examples by a
// Markov chain, or either at random. Generators are built on first use per mode and type and
// cached for the life of the part, keeping the random source they were built with.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "names/fantasy/NameEnums.h"
#include "names/fantasy/RandomSource.h"
#include "names/fantasy/generators/IGenerator.h"

namespace zg::RandomGenerator::Scripts {

class PartDefinition {
public:
    // Type name -> examples, in insertion order (a draw over the types follows this order).
    using SourceList = std::vector<std::pair<std::string, std::vector<std::string>>>;

    static constexpr int kDefaultMaxLength = 10;
    static constexpr int kDefaultMarkovOrder = 2;
    static constexpr int kMarkovAttempts = 10;

    SourceList Source;
    Scripts::Mode Mode = Scripts::Mode::Item;
    std::optional<int> MaxLength;  // a Markov-made part must be shorter
    std::optional<Scripts::MarkovMode> MarkovMode;
    std::optional<int> MarkovOrder;

    // A part of `type`; an empty or unknown type is drawn from Source's types. Throws
    // Generators::InvalidOperationError when the chosen list is empty or a weighted choice fails.
    std::string GeneratePart(const RandomSource& random, std::string_view type);

    // Forgets the cached generators (and the random sources they hold).
    void ClearGenerators() { m_generators.clear(); }
    size_t cachedGeneratorCount() const { return m_generators.size(); }

private:
    std::shared_ptr<Generators::IGenerator> generatorFor(Scripts::Mode m, const std::string& type,
                                                         const RandomSource& random);

    std::map<std::string, std::shared_ptr<Generators::IGenerator>, std::less<>> m_generators;
};

}  // namespace zg::RandomGenerator::Scripts
