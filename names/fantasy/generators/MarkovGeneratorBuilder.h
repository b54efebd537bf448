#pragma once
// Makes up words letter by letter with a Markov chain of a given order trained on examples.
// Teaching counts, per run of `order` letters, which letter followed it (the character 0 marks
// a word's end) and which runs started a word; the generator turns counts into probabilities
// and walks the chain from a drawn start until it draws the end mark or finds no continuation.
#include <string>
#include <unordered_map>
#include <vector>

#include "names/fantasy/InsertionOrderedMap.h"
#include "names/fantasy/RandomSource.h"
#include "names/fantasy/Tuple.h"
#include "names/fantasy/generators/IGenerator.h"

namespace zg::RandomGenerator::Scripts::Generators {

inline constexpr char kEndMark = '\0';

// The first entry after whose probability `r` (a fraction in [0, 1)) drops to 0 or below;
// throws InvalidOperationError when rounding leaves r above 0 after the last entry.
template <class T>
const T& ChooseWeighted(const std::vector<Tuple<T, float>>& entries, double r) {
    for (const auto& e : entries) {
        r -= e.Item2();
        if (r <= 0) return e.Item1();
    }
    throw InvalidOperationError("weighted choice ran past its last entry");
}

class MarkovGenerator : public IGenerator {
public:
    MarkovGenerator(RandomSource random, int order,
                    std::vector<Tuple<std::string, float>> startingStrings,
                    std::unordered_map<std::string, std::vector<Tuple<char, float>>> productions);
    std::string Generate() override;

private:
    RandomSource m_random;
    int m_order;
    std::vector<Tuple<std::string, float>> m_startingStrings;
    std::unordered_map<std::string, std::vector<Tuple<char, float>>> m_productions;
};

class MarkovGeneratorBuilder : public IGeneratorBuilder {
public:
    using Counts = InsertionOrderedMap<char, int>;

    explicit MarkovGeneratorBuilder(int order, RandomSource random = nullptr);
    MarkovGeneratorBuilder(int order, RandomSource random,
                           const std::vector<std::string>& examples);
    using IGeneratorBuilder::Teach;
    void Teach(const std::vector<std::string>& examples) override;
    void Teach(const std::string& example) override;
    std::shared_ptr<IGenerator> ToGenerator() const override;

    // The counts so far, for inspection.
    const InsertionOrderedMap<std::string, int>& startingStrings() const {
        return m_startingStrings;
    }
    const InsertionOrderedMap<std::string, Counts>& productions() const { return m_productions; }
    int startingSum() const { return m_startingSum; }

private:
    void countNext(const std::string& run, char next);

    RandomSource m_random;
    int m_order;
    InsertionOrderedMap<std::string, int> m_startingStrings;
    InsertionOrderedMap<std::string, Counts> m_productions;
    int m_startingSum = 0;
};

}  // namespace zg::RandomGenerator::Scripts::Generators
