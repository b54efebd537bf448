/*
 * Collects distinct words and builds a generator that returns one whole word per call. ToGenerator
 * copies the words, so later teaching does not change a generator already built, but the random
 * source is shared.
 */
#include "names/fantasy/generators/ItemGeneratorBuilder.h"

namespace zg::RandomGenerator::Scripts::Generators {

ItemGenerator::ItemGenerator(RandomSource random, std::vector<std::string> items)
    : m_random(std::move(random)), m_items(std::move(items)) {}

std::string ItemGenerator::Generate() {
    if (m_items.empty()) throw InvalidOperationError("item generator has no items to pick from");
    return m_items[static_cast<size_t>(drawBelow(*m_random, static_cast<int>(m_items.size())))];
}

// A null source is replaced by one seeded from the clock.
ItemGeneratorBuilder::ItemGeneratorBuilder(RandomSource random)
    : m_random(random ? std::move(random) : timeSeededSource()) {}

void ItemGeneratorBuilder::Teach(const std::vector<std::string>& examples) {
    for (const std::string& e : examples) Teach(e);
}

void ItemGeneratorBuilder::Teach(const std::string& example) {
    // Teaching "a", "b", "a" stores two items, so repeats do not raise a word's chance.
    if (m_seen.insert(example).second) m_items.push_back(example);
}

std::shared_ptr<IGenerator> ItemGeneratorBuilder::ToGenerator() const {
    return std::make_shared<ItemGenerator>(m_random, m_items);
}

}  // namespace zg::RandomGenerator::Scripts::Generators
