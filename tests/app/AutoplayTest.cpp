// The autoplayer and the match runner on the real game, in-process: a point replays exactly from
// its seed and taps, and a long autoplayed run never stalls or logs an error.
#include <gtest/gtest.h>

#include <vector>

#include "AutoplayedGame.h"
#include "app/Autoplayer.h"
#include "app/MatchRunner.h"
#include "app/Options.h"
#include "platform/WorldSystem.h"

namespace zg {
namespace {

// The soak's 200 points in four runs of their own seeds, so ctest plays them side by side (under
// the sanitizers a point costs about a second).
constexpr int kSoakPoints = 50;

// Queues recorded pointer events at the frames they were recorded for.
class PressReplay : public WorldSystem {
public:
    explicit PressReplay(std::vector<app::Autoplayer::Press> presses)
        : presses_(std::move(presses)) {}
    void beginFrame(World& world) override {
        for (; next_ < presses_.size() && presses_[next_].frame == world.time().frameCount();
             ++next_) {
            const auto& p = presses_[next_];
            if (p.down)
                world.input().queuePointerDown(p.position);
            else
                world.input().queuePointerUp(p.position);
        }
    }

private:
    std::vector<app::Autoplayer::Press> presses_;
    size_t next_ = 0;
};

struct PointTrace {
    std::vector<uint64_t> hashes;  // one per frame, from the start to the end of the first point
    std::vector<app::Autoplayer::Press> presses;
    app::MatchRunner::Point point;
    std::vector<std::string> errors;
};

// Plays the first point of a fresh game: by the bot (recording its presses), or by replaying
// `replay` with no bot at all.
PointTrace playFirstPoint(uint32_t seed, const std::vector<app::Autoplayer::Press>* replay) {
    test::AutoplayedGame game(seed);
    app::Autoplayer* bot = nullptr;
    if (replay) {
        game.world().addSystem<PressReplay>(*replay);
    } else {
        bot = &game.world().addSystem<app::Autoplayer>(0.6f, seed);
        bot->setRecording(true);
    }
    app::MatchRunner::Limits limits;
    limits.points = 1;
    auto& runner = game.world().addSystem<app::MatchRunner>(limits, nullptr);
    PointTrace t;
    for (int frame = 0; frame < 60 * 90 && !runner.done(); ++frame) {
        game.step();
        t.hashes.push_back(game.stateHash());
    }
    if (bot) t.presses = bot->recorded();
    if (!runner.points().empty()) t.point = runner.points().front();
    t.errors = game.errors;
    return t;
}

TEST(Autoplayer, TheSameSeedAndTapsReplayThePointHashForHash) {
    const PointTrace played = playFirstPoint(21, nullptr);
    ASSERT_FALSE(played.point.stalled);
    ASSERT_GT(played.point.seconds, 0.5) << "no rally was played";
    // The bot pressed the first-rally prompt and tapped in the rally.
    ASSERT_GE(played.presses.size(), 4u);

    const PointTrace replayed = playFirstPoint(21, &played.presses);
    ASSERT_EQ(replayed.hashes.size(), played.hashes.size());
    for (size_t i = 0; i < played.hashes.size(); ++i)
        ASSERT_EQ(replayed.hashes[i], played.hashes[i]) << "frames part at frame " << i;
    EXPECT_EQ(replayed.point.playerWon, played.point.playerWon);
    EXPECT_EQ(replayed.point.hits, played.point.hits);

    // The hash does see the play: another seed, or the same seed without the taps, parts.
    const PointTrace other = playFirstPoint(22, &played.presses);
    EXPECT_NE(other.hashes, played.hashes);
    const std::vector<app::Autoplayer::Press> none;
    const PointTrace untouched = playFirstPoint(21, &none);
    EXPECT_NE(untouched.hashes, played.hashes);
    EXPECT_TRUE(played.errors.empty()) << played.errors.front();
}

class MatchRunnerSoak : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MatchRunnerSoak, ALongAutoplayedRunEndsWithNoStallAndNoErrorLogged) {
    test::AutoplayedGame game(GetParam());
    game.world().addSystem<app::Autoplayer>(0.6f, GetParam());
    app::MatchRunner::Limits limits;
    limits.points = kSoakPoints;
    auto& runner = game.world().addSystem<app::MatchRunner>(limits, nullptr);
    for (long long frame = 0; frame < 60LL * 60 * 60 && !runner.done(); ++frame) game.step();

    const auto& t = runner.totals();
    EXPECT_TRUE(runner.done());
    EXPECT_EQ(t.points, kSoakPoints);
    EXPECT_EQ(t.stalls, 0);
    EXPECT_TRUE(game.errors.empty())
        << game.errors.size() << " errors, first: " << game.errors.front();
    // Matches were decided and both sides won points, so the prompts between matches were pressed.
    EXPECT_GE(t.matches, kSoakPoints / 5);
    EXPECT_GT(t.playerPoints, 0);
    EXPECT_GT(t.opponentPoints, 0);
    EXPECT_GT(t.meanHits(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, MatchRunnerSoak, ::testing::Values(5u, 6u, 7u, 8u));

}  // namespace
}  // namespace zg
