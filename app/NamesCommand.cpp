/*
 * Runs the name generator as a command of its own. The arguments are read and checked in full
 * first, then findRace maps the race to a definition, and that definition makes each name from one
 * shared random source. Errors go to err, so out carries just the names or the requested usage
 * text.
 */
#include "app/NamesCommand.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "names/fantasy/FantasyNameGenerator.h"
#include "names/fantasy/RandomSource.h"

namespace zg::app {
namespace {

using zg::RandomGenerator::Sample::Scripts::FantasyNameGenerator;

constexpr long long kDefaultCount = 10;
constexpr long long kMaxCount = 10000;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes of
// non-ASCII text can be where char is signed.
std::string lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// from_chars skips no spaces and takes no plus sign, and the ptr check refuses trailing text: "12"
// passes, "12x", " 12" and "+12" do not. A value too big for long long fails through ec.
bool parseWhole(std::string_view s, long long& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return !s.empty() && ec == std::errc() && ptr == end;
}

// The display name a command-line race names: its first word or its whole display name.
const RandomGenerator::Scripts::Definition* findRace(const FantasyNameGenerator& g,
                                                     std::string_view race) {
    const std::string wanted = lower(race);
    for (const auto& [name, definition] : g.m_definitions) {
        const std::string key = lower(name);
        // "Dwarf (Korrath)" matches as "dwarf (korrath)" or as "dwarf". A name without a space is
        // compared whole, since find then returns npos. The returned pointer refers into g, which
        // must outlive it.
        if (key == wanted || key.substr(0, key.find(' ')) == wanted) return &definition;
    }
    return nullptr;
}

const char* kRaces = "dwarf, elf, human, orc";

}  // namespace

int runNamesCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    std::string race;
    long long count = kDefaultCount;
    std::optional<long long> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            out << "usage: zingaroo names --race " << kRaces << " [--count N] [--seed S]\n";
            if (out.flush()) return 0;
            err << "zingaroo names: cannot write the usage\n";
            return 1;
        }
        const bool known = a == "--race" || a == "--count" || a == "--seed";
        // A known option in last place has no value to read. Otherwise the next argument is taken
        // as the value, even if it looks like an option.
        if (i + 1 >= argc || !known) {
            err << "zingaroo names: "
                << (known ? std::string(a) + " needs a value"
                          : "unknown argument: " + std::string(a))
                << "\nusage: zingaroo names --race " << kRaces << " [--count N] [--seed S]\n";
            return 2;
        }
        const std::string_view v = argv[++i];
        long long n = 0;
        if (a == "--race") {
            race = v;
        } else if (a == "--count") {
            if (!parseWhole(v, n) || n < 1 || n > kMaxCount) {
                err << "zingaroo names: --count needs a number from 1 to " << kMaxCount << '\n';
                return 2;
            }
            count = n;
        } else {
            if (!parseWhole(v, n) || n < 0 || n > 0xffffffffLL) {
                err << "zingaroo names: --seed needs a number from 0 to 4294967295\n";
                return 2;
            }
            // Zero is a valid seed, so the optional, not a special number, tells whether one was
            // given.
            seed = n;
        }
    }
    // An empty text given to --race ends up here as well.
    if (race.empty()) {
        err << "zingaroo names: --race is required (" << kRaces << ")\n";
        return 2;
    }
    const FantasyNameGenerator races;
    const RandomGenerator::Scripts::Definition* definition = findRace(races, race);
    if (!definition) {
        err << "zingaroo names: unknown race \"" << race << "\" (known: " << kRaces << ")\n";
        return 2;
    }
    // Parts keep the generators of their first names; fresh ones make the names depend on the
    // seed alone.
    FantasyNameGenerator::ResetWordListCaches();
    const auto random = seed ? std::make_shared<Random>(static_cast<uint32_t>(*seed))
                             : RandomGenerator::Scripts::timeSeededSource();
    try {
        // Testing out on each turn stops the loop once writing fails, instead of making up to
        // 10000 names for nothing.
        for (long long i = 0; i < count && out; ++i) out << definition->Generate(random) << '\n';
    } catch (const std::exception& e) {
        err << "zingaroo names: no " << definition->Name << " name made: " << e.what() << '\n';
        return 1;
    }
    // A full device or a closed pipe: the names never arrived, so this is no success.
    if (!out.flush()) {
        err << "zingaroo names: cannot write the names\n";
        return 1;
    }
    return 0;
}

}  // namespace zg::app
