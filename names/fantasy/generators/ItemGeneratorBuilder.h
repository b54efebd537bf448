#pragma once
// Picks whole examples: a uniform choice among the distinct strings it was taught.
#include <string>
#include <unordered_set>
#include <vector>

#include "names/fantasy/RandomSource.h"
#include "names/fantasy/generators/IGenerator.h"

namespace zg::RandomGenerator::Scripts::Generators {

class ItemGenerator : public IGenerator {
public:
    ItemGenerator(RandomSource random, std::vector<std::string> items);
    // Throws InvalidOperationError when there are no items.
    std::string Generate() override;

private:
    RandomSource m_random;
    std::vector<std::string> m_items;
};

class ItemGeneratorBuilder : public IGeneratorBuilder {
public:
    // Without a source, a new clock-seeded one.
    explicit ItemGeneratorBuilder(RandomSource random = nullptr);
    using IGeneratorBuilder::Teach;
    void Teach(const std::vector<std::string>& examples) override;
    void Teach(const std::string& example) override;
    std::shared_ptr<IGenerator> ToGenerator() const override;

private:
    RandomSource m_random;
    std::vector<std::string> m_items;  // distinct, in the order first taught
    std::unordered_set<std::string> m_seen;
};

}  // namespace zg::RandomGenerator::Scripts::Generators
