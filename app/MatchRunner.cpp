/*
 * Turns the game manager's flags and win counts, read at the end of each world frame, into points,
 * matches and stalls. endFrame hands a GameManager it is not yet watching to startWatching, which
 * stores the scores to compare against; when the point ends or stalls, finishPoint books it,
 * prints it and decides whether the run is done. watched_, rallyRunning_ and pointOver_ hold the
 * state of the current point between frames, while totals_ runs across matches. runHeadless adds
 * the runner to a world and steps that world until done.
 */
#include "app/MatchRunner.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/Options.h"
#include "app/RallyHitCounter.h"
#include "match/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace zg::app {
namespace {

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

const char* sideName(bool player) { return player ? "player" : "opponent"; }

constexpr int kMatchPoints = 3;  // the first side to this many points wins the match

}  // namespace

double MatchRunner::Totals::opponentShare() const {
    // Stalled points have no winner and are left out: with 2 player points, 4 opponent points and
    // 1 stall the share is 4 / 6 = 0.667, not 4 / 7.
    const int decided = playerPoints + opponentPoints;
    return decided ? static_cast<double>(opponentPoints) / decided : 0.0;
}
double MatchRunner::Totals::meanHits() const {
    return points ? static_cast<double>(hits) / points : 0.0;
}
double MatchRunner::Totals::meanSeconds() const { return points ? seconds / points : 0.0; }

MatchRunner::MatchRunner(Limits limits, std::ostream* out) : limits_(limits), out_(out) {}

void MatchRunner::startWatching(World& world, GameManager& gm) {
    watched_ = Ref<GameManager>(&gm);
    rallyRunning_ = false;
    // A manager first seen with matchStarted false counts as already over, so no point is booked
    // from it.
    pointOver_ = !gm.matchStarted;
    loadFrame_ = world.time().frameCount();
    // These wins are the baseline: the count that has risen above it when the point ends names the
    // winner.
    winsAtLoad_[0] = gm.playerWins;
    winsAtLoad_[1] = gm.enemyWins;
    if (GameObject* ball = gm.ballObject.get())
        if (!ball->getComponent<RallyHitCounter>()) ball->addComponent<RallyHitCounter>();
}

void MatchRunner::endFrame(World& world) {
    if (done_) return;
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (gm && gm != watched_.get()) startWatching(world, *gm);
    // After a forced reload watched_ is empty, so gm can be null from here on and only the frame
    // limit applies.
    gm = watched_.get();
    const double now = world.time().time();

    if (gm && !pointOver_) {
        if (!rallyRunning_ && gm->gameStarted) {
            rallyRunning_ = true;
            rallyStart_ = now;
            // The frame limit starts afresh here, so the wait before the rally does not count
            // against it.
            loadFrame_ = world.time().frameCount();
            // Match length is measured from the start of the first rally, when no point of the
            // match is booked yet.
            if (matchPoints_ == 0) matchSeconds_ = now;
        }
        if (!gm->matchStarted) {
            const bool player = gm->playerWins > winsAtLoad_[0];
            const bool opponent = gm->enemyWins > winsAtLoad_[1];
            // If neither count rose, the point closes without being recorded.
            if (player || opponent)
                finishPoint(world, player, false, gm->playerWins, gm->enemyWins);
            pointOver_ = true;
            loadFrame_ = world.time().frameCount();
            return;
        }
    }

    // A point that gets nowhere: a rally that never ends, or a scene nobody moves on from.
    const bool rallyTooLong =
        rallyRunning_ && !pointOver_ && now - rallyStart_ > limits_.stallSeconds;
    // Frames go on while a pause holds game time still, so this catches what the seconds test
    // cannot. It also covers the wait for the next scene after a point.
    const bool stuck = world.time().frameCount() - loadFrame_ > limits_.stallFrames;
    if (!rallyTooLong && !stuck) return;
    if (gm && !pointOver_) {
        Log::error(cat("match run: point ", totals_.points + 1, " stalled after ",
                       fixed(rallyRunning_ ? now - rallyStart_ : 0.0, 2),
                       " s of game time; loading the match scene again"));
        // This must run before watched_ is cleared, because finishPoint reads the ball's hits
        // through it. The stall is added to the totals there.
        finishPoint(world, false, true, gm->playerWins, gm->enemyWins);
    } else {
        ++totals_.stalls;
        Log::error(cat("match run: no new point for ", limits_.stallFrames,
                       " frames; loading the match scene again"));
    }
    // Dropping the manager lets the next one be picked up, and the new loadFrame_ gives the reload
    // a full stallFrames before it can count as stuck.
    watched_ = {};
    pointOver_ = true;
    loadFrame_ = world.time().frameCount();
    world.time().setTimeScale(1);
    world.scenes().loadScene(0);
}

void MatchRunner::finishPoint(World& world, bool playerWon, bool stalled, int playerWins,
                              int enemyWins) {
    const double now = world.time().time();
    Point p;
    p.playerWon = playerWon;
    p.stalled = stalled;
    p.seconds = rallyRunning_ ? now - rallyStart_ : 0.0;
    if (GameManager* gm = watched_.get())
        if (GameObject* ball = gm->ballObject.get())
            if (auto* counter = ball->getComponent<RallyHitCounter>()) p.hits = counter->hits();
    points_.push_back(p);

    ++totals_.points;
    totals_.hits += p.hits;
    totals_.seconds += p.seconds;
    totals_.maxSeconds = std::max(totals_.maxSeconds, p.seconds);
    if (stalled)
        ++totals_.stalls;
    else
        ++(playerWon ? totals_.playerPoints : totals_.opponentPoints);
    // Stalled points count here too, so a match can report more points than its score adds up to.
    ++matchPoints_;

    if (out_) {
        *out_ << "point " << totals_.points << " match " << totals_.matches + 1 << ' ';
        if (stalled)
            *out_ << "stalled";
        else
            *out_ << "won-by " << sideName(playerWon);
        *out_ << " score " << playerWins << '-' << enemyWins << " hits " << p.hits << " seconds "
              << fixed(p.seconds, 2) << '\n';
    }

    if (!stalled && (playerWins >= kMatchPoints || enemyWins >= kMatchPoints)) {
        const bool playerMatch = playerWins >= kMatchPoints;
        ++totals_.matches;
        ++(playerMatch ? totals_.playerMatches : totals_.opponentMatches);
        if (out_)
            *out_ << "match " << totals_.matches << " won-by " << sideName(playerMatch) << " score "
                  << playerWins << '-' << enemyWins << " points " << matchPoints_ << " seconds "
                  << fixed(now - matchSeconds_, 2) << '\n';
        matchPoints_ = 0;
    }
    if (out_) out_->flush();

    if ((limits_.matches > 0 && totals_.matches >= limits_.matches) ||
        (limits_.points > 0 && totals_.points >= limits_.points))
        done_ = true;
}

void MatchRunner::printSummary() const {
    if (!out_) return;
    const Totals& t = totals_;
    *out_ << "summary matches " << t.matches << " player " << t.playerMatches << " opponent "
          << t.opponentMatches << " points " << t.points << " player-points " << t.playerPoints
          << " opponent-points " << t.opponentPoints << " opponent-share "
          << fixed(t.opponentShare(), 3) << " mean-hits " << fixed(t.meanHits(), 2)
          << " mean-seconds " << fixed(t.meanSeconds(), 2) << " max-seconds "
          << fixed(t.maxSeconds, 2) << " stalls " << t.stalls << '\n';
    out_->flush();
}

int MatchRunner::runHeadless(World& world, const Options& options, double frameSeconds,
                             std::ostream& out) {
    Limits limits;
    limits.matches = options.matches;
    limits.points = options.points;
    MatchRunner& runner = world.addSystem<MatchRunner>(limits, &out);
    // With no limit set and frames at -1, only a quit request ends this loop; frames at 0 steps
    // the world not even once.
    for (long long i = 0; !runner.done() && !world.quitRequested(); ++i) {
        if (options.frames >= 0 && i >= options.frames) break;
        world.step(frameSeconds);
    }
    runner.printSummary();
    return runner.totals().stalls > 0 ? 1 : 0;
}

}  // namespace zg::app
