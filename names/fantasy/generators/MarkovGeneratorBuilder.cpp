/*
 * Trains a letter chain on example words and draws new words from it. Teach lower-cases each
 * example and adds to integer counts; ToGenerator turns the counts into fractions and hands them
 * to a MarkovGenerator, which only reads them. Words taught afterwards do not reach a generator
 * already made, so ToGenerator has to be called again.
 */
#include "names/fantasy/generators/MarkovGeneratorBuilder.h"

#include "names/fantasy/DictionaryExtentions.h"

namespace zg::RandomGenerator::Scripts::Generators {
namespace {

// Every word list is ASCII; only A-Z change.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A chain always reaches its end mark eventually; this only bounds a pathological table.
constexpr size_t kMaxWordLength = 1000;

const auto plusOne = [](int n) { return n + 1; };

}  // namespace

MarkovGenerator::MarkovGenerator(
    RandomSource random, int order, std::vector<Tuple<std::string, float>> startingStrings,
    std::unordered_map<std::string, std::vector<Tuple<char, float>>> productions)
    : m_random(std::move(random)),
      m_order(order),
      m_startingStrings(std::move(startingStrings)),
      m_productions(std::move(productions)) {}

std::string MarkovGenerator::Generate() {
    std::string result;
    // The first draw picks the start, each later one a letter or the end mark. With nothing taught
    // the start list is empty and ChooseWeighted throws.
    std::string piece = ChooseWeighted(m_startingStrings, drawFraction(*m_random));
    const size_t order = static_cast<size_t>(m_order);
    while (result.size() < kMaxWordLength) {
        result += piece;
        // A start shorter than the order is a whole example; stopping here also keeps the
        // subtraction below from wrapping round.
        if (result.size() < order) break;
        auto production = m_productions.find(result.substr(result.size() - order));
        if (production == m_productions.end()) break;
        const char next = ChooseWeighted(production->second, drawFraction(*m_random));
        if (next == kEndMark) break;
        piece.assign(1, next);
    }
    return result;
}

MarkovGeneratorBuilder::MarkovGeneratorBuilder(int order, RandomSource random)
    : m_random(random ? std::move(random) : timeSeededSource()), m_order(order) {}

MarkovGeneratorBuilder::MarkovGeneratorBuilder(int order, RandomSource random,
                                               const std::vector<std::string>& examples)
    : MarkovGeneratorBuilder(order, std::move(random)) {
    Teach(examples);
}

void MarkovGeneratorBuilder::Teach(const std::vector<std::string>& examples) {
    for (const std::string& e : examples) Teach(e);
}

void MarkovGeneratorBuilder::countNext(const std::string& run, char next) {
    auto [entry, added] = m_productions.emplace(run, Counts{});
    if (added) entry->second.reserve(27);
    DictionaryExtentions::AddOrUpdate(entry->second, next, 1, plusOne);
}

void MarkovGeneratorBuilder::Teach(const std::string& example) {
    const std::string word = lowerAscii(example);
    const size_t n = static_cast<size_t>(m_order);
    const size_t length = word.size();
    // An example no longer than the order is a start that ends at once: with order 2, "bo" is
    // counted as a start and as a run followed by the end mark.
    if (n >= length) {
        DictionaryExtentions::AddOrUpdate(m_startingStrings, word, 1, plusOne);
        ++m_startingSum;
        countNext(word, kEndMark);
        return;
    }
    // With order 2, "dorn" counts "do" then r, "or" then n, and "rn" then the end mark; only "do"
    // counts as a start. Repeated examples add up and so weigh more.
    for (size_t i = 0; i <= length - n; ++i) {
        const std::string run = word.substr(i, n);
        if (i == 0) {
            DictionaryExtentions::AddOrUpdate(m_startingStrings, run, 1, plusOne);
            ++m_startingSum;
        }
        countNext(run, i == length - n ? kEndMark : word[i + n]);
    }
}

std::shared_ptr<IGenerator> MarkovGeneratorBuilder::ToGenerator() const {
    std::vector<Tuple<std::string, float>> starts;
    starts.reserve(m_startingStrings.size());
    // The sum grows by one per example, so two of three examples starting with "do" give it 2/3.
    for (const auto& [s, count] : m_startingStrings)
        starts.emplace_back(s, static_cast<float>(count) / static_cast<float>(m_startingSum));
    std::unordered_map<std::string, std::vector<Tuple<char, float>>> productions;
    for (const auto& [run, counts] : m_productions) {
        int sum = 0;
        for (const auto& [c, k] : counts) sum += k;
        // Each run is divided by its own total: r three times and n once give 0.75 and 0.25.
        auto& out = productions[run];
        for (const auto& [c, k] : counts)
            out.emplace_back(c, static_cast<float>(k) / static_cast<float>(sum));
    }
    return std::make_shared<MarkovGenerator>(m_random, m_order, std::move(starts),
                                             std::move(productions));
}

}  // namespace zg::RandomGenerator::Scripts::Generators
