/*
 * Checks the `names` command at two levels: called in-process with string streams for its output,
 * and run as the built executable through the shell. The in-process tests cover the form of the
 * names, the repeatable seed and the refused arguments. The others cover what needs a real
 * process: that the command runs without the game's start-up, where it finds its word lists, and
 * what happens when standard output can't be written. Throughout, exit code 0 means success, 2 bad
 * arguments and 1 a failure while doing the work.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/NamesCommand.h"
#include "support/TempDir.h"

namespace {

struct NamesRun {
    int status;
    std::string out, err;
};

// Calls the command as main would, with "names" in the place of the program's name, so
// `{"--help"}` becomes an argc of 2. The pointers are taken after the insert, because inserting
// moves the strings and would leave earlier pointers dangling.
NamesRun names(std::vector<std::string> args) {
    args.insert(args.begin(), "names");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int status =
        zg::app::runNamesCommand(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// A final newline adds no empty entry: "a\nb\n" gives two lines, so the size equals the number of
// names printed.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

// The races are given in different spellings on purpose: lower case, capitals, and a name with a
// second one in brackets. Each has to be accepted and give names of its pattern.
TEST(NamesCommand, PrintsCountNamesOfTheRaceAndASeedRepeatsThem) {
    const struct {
        const char* race;
        const char* pattern;
    } races[] = {{"orc", "[a-z]+ gr[oa]-[a-z]+"},
                 {"Dwarf (Korrath)", "[a-z]+ [a-z]+"},
                 {"ELF", "[a-z]+ [a-z]+"},
                 {"human", "[a-z]+ [a-z]+"}};
    for (const auto& r : races) {
        const NamesRun a = names({"--race", r.race, "--count", "7", "--seed", "42"});
        ASSERT_EQ(a.status, 0) << r.race << a.err;
        const auto got = lines(a.out);
        ASSERT_EQ(got.size(), 7u) << r.race;
        for (const std::string& n : got)
            EXPECT_TRUE(std::regex_match(n, std::regex(r.pattern))) << r.race << ": " << n;
        // The same options in another order must give the same text, so the result may depend on
        // their values but not on their position.
        EXPECT_EQ(names({"--seed", "42", "--race", r.race, "--count", "7"}).out, a.out);
    }
    EXPECT_EQ(lines(names({"--race", "elf"}).out).size(), 10u);  // the default count
    const NamesRun help = names({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: zingaroo names --race", 0), 0u) << help.out;
}

// Besides the exit code, standard output has to stay empty, so that a script reading names from it
// doesn't take an error text for one. An unknown option is reported as unknown even when its value
// is missing too.
TEST(NamesCommand, BadArgumentsExitWithTwoAndSayWhy) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--race", "troll"}, "unknown race \"troll\""},
        {{"--race", ""}, "--race is required"},
        {{}, "--race is required"},
        {{"--race", "orc", "--count", "0"}, "--count needs a number from 1 to 10000"},
        {{"--race", "orc", "--count", "ten"}, "--count needs"},
        {{"--race", "orc", "--seed", "-1"}, "--seed needs"},
        {{"--race", "orc", "--count"}, "--count needs a value"},
        {{"--race", "orc", "--colour", "red"}, "unknown argument: --colour"},
        {{"--race", "orc", "--colour"}, "unknown argument: --colour"},  // last, with no value
    };
    for (const auto& c : cases) {
        const NamesRun r = names(c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_TRUE(r.out.empty()) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(NamesCommand, TheRealBinaryRunsItBeforeTheGame) {
    zg::test::TempDir dir;
    const std::string bin = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo names ";
    const std::string out = (dir / "out").string(), err = (dir / "err").string();
    // Each call overwrites the same two files, so slurp shows the output of the latest run and has
    // to be called before the next one.
    auto run = [&](const std::string& args) {
        const int raw = std::system((bin + args + " > " + out + " 2> " + err).c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    auto slurp = [](const std::string& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    ASSERT_EQ(run("--race orc --count 3 --seed 9"), 0) << slurp(err);
    EXPECT_EQ(lines(slurp(out)).size(), 3u) << slurp(out);
    EXPECT_EQ(slurp(err), "");  // no game start-up lines
    EXPECT_EQ(run("--race goblin"), 2);
    EXPECT_NE(slurp(err).find("unknown race \"goblin\""), std::string::npos) << slurp(err);
    // Without its word lists it says so and fails.
    std::filesystem::create_directories(dir / "empty");
    // The variable is set for this one command and points to a folder that exists but is empty.
    // The race itself is valid, so the exit code is 1 and not the 2 of a bad argument.
    const std::string noLists = "ZINGAROO_ASSETS=" + (dir / "empty").string() + " " + bin +
                                "--race orc > " + out + " 2> " + err;
    const int raw = std::system(noLists.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_NE(slurp(err).find("no Orc name made"), std::string::npos) << slurp(err);
}

// On Linux /dev/full can be opened, but writes to it fail as if the disk were full. A short output
// may sit in a buffer until it is flushed, so the command has to flush and check the stream before
// it chooses its exit code.
TEST(NamesCommand, OutputThatCannotBeWrittenIsAFailure) {
    zg::test::TempDir dir;
    const std::string err = (dir / "err").string();
    // One name is lost in the buffer at exit, ten thousand fail mid-way; the usage too.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {{"--race elf --count 1", "cannot write the names"},
                 {"--race elf --count 10000", "cannot write the names"},
                 {"--help", "cannot write the usage"}};
    for (const auto& c : cases) {
        const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo names " + c.args +
                                " > /dev/full 2> " + err;
        const int raw = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1) << c.args;
        std::ifstream in(err);
        std::stringstream said;
        said << in.rdbuf();
        EXPECT_NE(said.str().find(c.says), std::string::npos) << said.str();
    }
}
