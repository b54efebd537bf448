// The matchup, the character reveal and the trophy room as the game builds them.
#include <gtest/gtest.h>

#include <string>

#include "TournamentWorld.h"
#include "localization/LocalizationManager.h"
#include "platform/Animator.h"
#include "platform/HingeJoint.h"
#include "scenes/CharacterTuning.h"
#include "tournament/TornamentRoaster.h"
#include "tournament/TournamentScene.h"
#include "tournament/TrophyList.h"

using namespace zg;
using zg::test::TournamentWorld;

namespace {

std::string rosterName(int i) { return tuning::kOpponentNames[i]; }

std::string modelUnder(TournamentWorld& t, const char* holder) {
    GameObject* h = t.world.findIncludingInactive(holder);
    if (!h || h->transform().children().empty()) return "";
    return h->transform().children().front()->gameObject().name();
}

bool bandaged(TournamentWorld& t, const char* holder) {
    GameObject* h = t.world.findIncludingInactive(holder);
    if (!h || h->transform().children().empty()) return false;
    Transform& model = *h->transform().children().front();
    Transform* b = model.find("Armature/Hips/Head/Bandages/Bandage01");
    return b && b->gameObject().activeInHierarchy();
}

void matchup(TournamentWorld& t, int wins, int position = 4) {
    prefs::set(prefs::totalWins, wins);
    prefs::set(prefs::playerTournamentPosition, position);
    t.open(3);
}

}  // namespace

TEST(Matchup, ShowsTheBeatenTheNextAndTheUpcomingOpponentWithTheirRanks) {
    struct Case {
        int wins;
        std::string beaten, next, upcoming, rankBeaten, rankNext;
    };
    const Case cases[] = {
        {1, rosterName(0), rosterName(1), rosterName(2), "199", "198"},
        {57, rosterName(56), rosterName(57), rosterName(58), "143", "142"},
        // Past the roster's last entry the next match is the roster's first again.
        {100, rosterName(99), rosterName(0), rosterName(1), "100", "99"},
        // No one beaten yet: that mount stays empty and its labels hidden.
        {0, "", rosterName(0), rosterName(1), "", "199"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("W " + std::to_string(c.wins));
        TournamentWorld t;
        matchup(t, c.wins);
        EXPECT_EQ(modelUnder(t, "currentOponentParent"), c.beaten);
        EXPECT_EQ(modelUnder(t, "nextOponentParent"), c.next);
        EXPECT_EQ(modelUnder(t, "upcomingOponent"), c.upcoming);
        EXPECT_EQ(bandaged(t, "currentOponentParent"), !c.beaten.empty());
        EXPECT_FALSE(bandaged(t, "nextOponentParent"));
        EXPECT_EQ(t.active("currentName"), !c.beaten.empty());
        if (!c.beaten.empty()) {
            EXPECT_EQ(t.text("currentName"), c.beaten);
            EXPECT_EQ(t.text("rankCurent"), c.rankBeaten);
        }
        EXPECT_EQ(t.text("nextName"), c.next);
        EXPECT_EQ(t.text("rankNext"), c.rankNext);
        auto* scene = t.world.findObjectOfType<TournamentScene>();
        EXPECT_TRUE(scene->enemyAnim->isInState("Idle"));
    }
}

TEST(Matchup, NamesHideInLanguagesOtherThanTheFirstWhileRanksShow) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        TournamentWorld t;
        LocalizationManager::Instance()->SetNewLanguageID(language);
        matchup(t, 5);
        EXPECT_EQ(t.active("nextName"), language == 0);
        EXPECT_EQ(t.active("currentName"), language == 0);
        EXPECT_TRUE(t.active("rankNext"));
        EXPECT_TRUE(t.active("rankCurent"));
    }
}

TEST(Matchup, CrownsMarkTheTournamentsLastTwoMatches) {
    for (int position : {2, 3, 4}) {
        TournamentWorld t;
        matchup(t, 9, position);
        EXPECT_EQ(t.active("crown1"), position == 2);
        EXPECT_EQ(t.active("crown2"), position == 3);
    }
}

TEST(Matchup, TheMountsSwingThenTheNameShowsAndTheMatchLoadsAtFiveSixtyFive) {
    TournamentWorld t;
    matchup(t, 3);
    auto hinge = [&](const char* tag) {
        return t.world.findWithTag(tag)->getComponent<HingeJoint>();
    };
    t.wait(1.9);
    EXPECT_FALSE(hinge("MotorHindge")->useMotor());
    EXPECT_FALSE(t.active("NextCam"));
    t.wait(0.2);
    for (const char* tag : {"MotorHindgeCurrent", "MotorHindge", "MotorHindgeUpcoming"})
        EXPECT_TRUE(hinge(tag)->useMotor()) << tag;
    EXPECT_TRUE(t.active("NextCam"));
    EXPECT_FALSE(t.active("NextLevelName"));
    t.wait(0.25);
    EXPECT_FALSE(hinge("MotorHindge")->useMotor());
    EXPECT_TRUE(t.active("NextLevelName"));
    EXPECT_TRUE(t.active("NextEmoji"));
    EXPECT_GT(std::abs(hinge("MotorHindge")->angle()), 2.0f) << "the mount swung";
    t.wait(3.0);
    EXPECT_TRUE(t.active("FadeOut"));
    t.wait(0.2);
    EXPECT_EQ(t.scene(), 3) << "5.55 s";
    t.wait(0.2);
    EXPECT_EQ(t.scene(), 0) << "5.75 s";
}

TEST(CharacterReveal, TheViewsCutThenTheCharacterAndTheContinueControlAppear) {
    TournamentWorld t;
    t.open(2);
    EXPECT_TRUE(t.active("RootCam"));
    t.wait(0.3);
    EXPECT_FALSE(t.active("RootCam"));
    EXPECT_FALSE(t.active("CharParent"));
    EXPECT_TRUE(t.active("CharPlaceholder"));
    t.wait(2.9);
    EXPECT_FALSE(t.active("ContinueButton"));
    EXPECT_TRUE(t.world.find("CharAnim")->getComponent<Animator>()->isInState("randomChar"));
    t.wait(0.1);
    EXPECT_TRUE(t.active("ContinueButton"));
    EXPECT_TRUE(t.active("CharParent"));
    EXPECT_TRUE(t.active("Confetties"));
    EXPECT_FALSE(t.active("CharPlaceholder"));
    EXPECT_FALSE(t.active("Canvases"));
    ASSERT_TRUE(t.click("ContinueButton"));
    t.frames(1);
    EXPECT_EQ(t.scene(), 1) << "the reveal goes on to the ladder";
}

TEST(TrophyRoom, EachVisitShowsTheNextTrophyAndTheSeriesCycles) {
    TournamentWorld t;
    prefs::set(prefs::playerTournamentPosition, 6);
    const char* series[] = {"trophyCup", "trophyStar", "trophyBall", "trophyCrown", "trophyShield"};
    for (int visit = 0; visit < 7; ++visit) {
        SCOPED_TRACE(visit);
        t.open(4);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(t.active(series[i]), i == visit % 5) << series[i];
        EXPECT_EQ(prefs::get(prefs::trophyNumber), visit % 5 + 1);
    }
    EXPECT_TRUE(t.world.find("PlayerAnim")->getComponent<Animator>()->isInState("TournamentWin"));
    ASSERT_TRUE(t.click("InstantReload"));
    t.frames(1);
    EXPECT_EQ(t.scene(), 0);
}

TEST(TrophyRoom, ASeriesOfThreeShowsTheFirstOnTheFourthVisitAndABadNumberCountsAsZero) {
    TournamentWorld t;
    auto visit = [&](int saved) {
        if (saved != INT32_MIN) prefs::set(prefs::trophyNumber, saved);
        GameObject& room = t.world.createObject("room");
        std::vector<GameObject*> trophies;
        auto& list = room.addComponent<TrophyList>();
        for (int i = 0; i < 3; ++i) {
            GameObject& trophy = t.world.createObject("trophy" + std::to_string(i), &room);
            trophy.setActive(false);
            list.trophyList.push_back(trophy);
            trophies.push_back(&trophy);
        }
        t.frames(1);
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (trophies[i]->activeSelf()) shown = i;
        t.world.destroy(room);
        t.frames(1);
        return shown;
    };
    EXPECT_EQ(visit(INT32_MIN), 0);
    EXPECT_EQ(visit(INT32_MIN), 1);
    EXPECT_EQ(visit(INT32_MIN), 2);
    EXPECT_EQ(visit(INT32_MIN), 0) << "the fourth visit";
    EXPECT_EQ(prefs::get(prefs::trophyNumber), 1);
    EXPECT_EQ(visit(-5), 0);
    EXPECT_EQ(prefs::get(prefs::trophyNumber), 1);
    EXPECT_TRUE(t.log.contains("trophy number -5"));
}
