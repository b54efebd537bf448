// End-to-end: the balance report plays its runs on threads of one process, and each run's cell
// holds what the same run played alone in its own process gives.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/BalanceReport.h"
#include "support/TempDir.h"

namespace {

std::string run(const std::string& args, const std::filesystem::path& out,
                const std::filesystem::path& err, int& status) {
    const std::string cmd = std::string(ZG_TEST_BINARY_DIR) + "/zingaroo " + args + " > " +
                            out.string() + " 2> " + err.string();
    const int raw = std::system(cmd.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BalanceEndToEnd, ThreadedCellsMatchTheSameRunsPlayedAlone) {
    zg::test::TempDir dir;
    int status = 0;
    const std::string table =
        run("--balance --points 2 --seed 3 --out " + (dir / "report").string(), dir / "out",
            dir / "err", status);
    EXPECT_EQ(status, 0) << table;
    std::ifstream csvFile(dir / "report" / "balance.csv");
    std::vector<std::string> rows;
    for (std::string l; std::getline(csvFile, l);) rows.push_back(l);
    ASSERT_EQ(rows.size(), 19u) << "a header and one row per level and skill";

    // Skill 0.6 at level 2 is the ninth cell; its one run's seed is 3 * 7919 + 9 * 101.
    std::string summary;
    {
        const std::string alone =
            run("--headless --autoplay=0.60 --level 2 --points 2 --seed " +
                    std::to_string(3 * 7919 + 9 * 101) + " --data-dir " + (dir / "alone").string(),
                dir / "alone.out", dir / "alone.err", status);
        std::istringstream lines(alone);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("summary ", 0) == 0) summary = l;
    }
    zg::app::BalanceReport::Cell cell;
    cell.level = 2;
    cell.skill = 0.6f;
    ASSERT_TRUE(zg::app::BalanceReport::addSummary(summary, cell)) << summary;
    std::ostringstream expected;
    zg::app::BalanceReport::writeCsv(expected, {cell});
    EXPECT_EQ(rows[9] + '\n', expected.str().substr(expected.str().find('\n') + 1));
}

}  // namespace
