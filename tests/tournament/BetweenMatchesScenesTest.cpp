// The matchup, the character reveal and the trophy room as the game builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtx/quaternion.hpp>

#include "TournamentWorld.h"
#include "localization/LocalizationManager.h"
#include "localization/TextAsset.h"
#include "names/NameGenerator.h"
#include "platform/Animator.h"
#include "platform/HingeJoint.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/MeshRenderer.h"
#include "scenes/CharacterTuning.h"
#include "scenes/TournamentTuning.h"
#include "tournament/TornamentRoaster.h"
#include "tournament/TournamentScene.h"
#include "tournament/TrophyList.h"

using namespace zg;
using zg::test::TournamentWorld;

namespace {

// The index starts at 0 and is not checked, so it must stay below the roster's size.
std::string rosterName(int i) { return tuning::kOpponentNames[i]; }

// The figure on a mount is the holder's first child, and its object name is the opponent's name.
// An empty string means the holder is missing or carries no one, which is how the cases below
// express an empty mount.
std::string modelUnder(TournamentWorld& t, const char* holder) {
    GameObject* h = t.world.findIncludingInactive(holder);
    if (!h || h->transform().children().empty()) return "";
    return h->transform().children().front()->gameObject().name();
}

// True only when the bandage exists under the figure and is active along with all its parents. A
// missing holder, an empty mount and a hidden bandage all give false.
bool bandaged(TournamentWorld& t, const char* holder) {
    GameObject* h = t.world.findIncludingInactive(holder);
    if (!h || h->transform().children().empty()) return false;
    Transform& model = *h->transform().children().front();
    Transform* b = model.find("Armature/Hips/Head/Bandages/Bandage01");
    return b && b->gameObject().activeInHierarchy();
}

// The preferences are written before scene 3 opens, because the scene picks its opponents and
// crowns from them. The default position 4 is one where neither crown shows.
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
    // With W wins the beaten opponent is entry W-1, the next W and the upcoming W+1, each wrapped
    // at 100 entries. The ranks are 200-W and 199-W: 57 wins give entries 56, 57 and 58 with ranks
    // 143 and 142. At 100 wins the entries wrap to 99, 0 and 1, but the ranks simply go on to 100
    // and 99.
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
        // The label's activity is checked in every case, its text only when someone has been
        // beaten, since a hidden label has no text to compare.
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
        // The language is set before the scene opens, so the labels are set up under it. Five wins
        // ensure there is a beaten opponent, so a hidden currentName can only come from the
        // language.
        LocalizationManager::Instance()->SetNewLanguageID(language);
        matchup(t, 5);
        EXPECT_EQ(t.active("nextName"), language == 0);
        EXPECT_EQ(t.active("currentName"), language == 0);
        EXPECT_TRUE(t.active("rankNext"));
        EXPECT_TRUE(t.active("rankCurent"));
    }
}

TEST(Matchup, CrownsMarkTheTournamentsLastTwoMatches) {
    // Position 4 is the control case, where both crowns must stay hidden.
    for (int position : {2, 3, 4}) {
        TournamentWorld t;
        matchup(t, 9, position);
        EXPECT_EQ(t.active("crown1"), position == 2);
        EXPECT_EQ(t.active("crown2"), position == 3);
    }
}

// For every opponent of the roster, crowned or not: the crown rests on the next opponent's head
// and everyone stays under the beam they hang from, through the swing too.
TEST(Matchup, TheCrownSitsOnTheNextOpponentsHeadAndEveryoneStaysUnderTheirBeam) {
    using zg::test::Box;
    const char* holders[3] = {"currentOponentParent", "nextOponentParent", "upcomingOponent"};
    // Gives the figure hanging on a mount, or null for the empty one at 0 wins, which the beam
    // check then skips.
    auto figure = [](TournamentWorld& t, const char* holder) -> GameObject* {
        GameObject* h = t.world.findIncludingInactive(holder);
        if (!h || h->transform().children().empty()) return nullptr;  // no one beaten yet
        return &h->transform().children().front()->gameObject();
    };
    auto check = [&](TournamentWorld& t, const char* crownName, const std::string& when) {
        SCOPED_TRACE(when);
        for (const char* holder : holders) {
            // The beam's lower edge is the limit: the highest drawn point of a figure has to stay
            // under it.
            const float beam =
                zg::test::drawnBox(*t.world.findIncludingInactive(std::string(holder) + "Beam"))
                    .min.y;
            if (GameObject* f = figure(t, holder)) {
                EXPECT_LT(zg::test::drawnBox(*f).max.y, beam) << holder;
            }
        }
        GameObject* next = figure(t, "nextOponentParent");
        // A failed ASSERT returns from this lambda only, so the roster loop below goes on with the
        // next opponent. This also requires the lambda to return void.
        ASSERT_TRUE(next);
        Transform* headPart = next->transform().find("Armature/Hips/Head");
        ASSERT_TRUE(headPart);
        Box head;
        // The head's box is taken from its own mesh alone, so other parts of the figure cannot
        // stretch it and shift the middle and top used below.
        zg::test::addMesh(head, *headPart->gameObject().getComponent<MeshRenderer>());
        const Box crown = zg::test::drawnBox(*t.world.findIncludingInactive(crownName));
        ASSERT_FALSE(crown.empty()) << crownName << " is not shown";
        EXPECT_LT(crown.max.y, zg::test::drawnBox(*t.world.find("nextOponentParentBeam")).min.y);
        const float headMiddle = (head.min.y + head.max.y) * 0.5f;
        // The crown's lower edge must lie between the middle and the top of the head. For a head
        // from 1.0 to 1.4 that means above 1.2 and below 1.4.
        EXPECT_GT(crown.min.y, headMiddle) << "sunk into the face";
        EXPECT_LT(crown.min.y, head.max.y) << "floating over the head";
        // Compares the centres in the horizontal x-z plane only, as the height has been checked
        // above.
        const glm::vec2 crownAt{(crown.min.x + crown.max.x) * 0.5f,
                                (crown.min.z + crown.max.z) * 0.5f};
        const glm::vec2 headAt{(head.min.x + head.max.x) * 0.5f, (head.min.z + head.max.z) * 0.5f};
        EXPECT_LT(glm::distance(crownAt, headAt), 0.15f) << "beside the head";
    };
    // The figures differ between opponents, so the whole roster is tried, each in a new world.
    // Position 2 is the one that shows crown1.
    for (int wins = 0; wins < tuning::kRosterSize; ++wins) {
        SCOPED_TRACE("W " + std::to_string(wins));
        TournamentWorld t;
        matchup(t, wins, 2);
        check(t, "crown1", "at rest");
    }
    TournamentWorld t;
    matchup(t, 60, 3);
    check(t, "crown2", "at rest");
    // By this time the motors have been running, so the same checks are repeated with the mounts
    // away from rest.
    t.wait(2.3);
    check(t, "crown2", "swung");
}

TEST(Matchup, TheMountsSwingThenTheNameShowsAndTheMatchLoadsAtFiveSixtyFive) {
    TournamentWorld t;
    matchup(t, 3);
    auto hinge = [&](const char* tag) {
        return t.world.findWithTag(tag)->getComponent<HingeJoint>();
    };
    // The waits add up to about 1.9, 2.1, 2.35, 5.35, 5.55 and 5.75 s after opening, and the
    // checks bracket each event between two of them. The motors and the camera thus start between
    // 1.9 and 2.1 s, and the match loads between 5.55 and 5.75 s. Changing one wait moves all
    // later checks.
    t.wait(1.9);
    EXPECT_FALSE(hinge("MotorHindge")->useMotor());
    EXPECT_FALSE(t.active("NextCam"));
    t.wait(0.2);
    for (const char* tag : {"MotorHindgeCurrent", "MotorHindge", "MotorHindgeUpcoming"})
        EXPECT_TRUE(hinge(tag)->useMotor()) << tag;
    EXPECT_TRUE(t.active("NextCam"));
    EXPECT_FALSE(t.active("NextLevelName"));
    t.wait(0.25);
    // The motor drives the mount for only a short burst and is off again by about 2.35 s, the same
    // check at which the name is first seen.
    EXPECT_FALSE(hinge("MotorHindge")->useMotor());
    EXPECT_TRUE(t.active("NextLevelName"));
    EXPECT_TRUE(t.active("NextEmoji"));
    // The absolute value leaves the direction of the swing open.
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
    // The total is now about 3.2 s, just before the character appears; the next short wait crosses
    // that moment, which places it between 3.2 and 3.3 s.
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
    // Seven visits over five trophies cover the wrap. Visit 4 shows index 4 and saves 5; visit 5
    // turns that 5 back into index 0 and saves 1. The saved number therefore runs from 1 to 5 and
    // wraps when it is used, not when it is stored.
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
    // Runs one visit to a room with three trophies and returns the index shown, or -1 if none is.
    // INT32_MIN is a marker meaning that the saved number is left as the previous visit wrote it.
    auto visit = [&](int saved) {
        if (saved != INT32_MIN) prefs::set(prefs::trophyNumber, saved);
        GameObject& room = t.world.createObject("room");
        std::vector<GameObject*> trophies;
        // The list is still empty when the component is added. It is filled before the first frame
        // runs, and the component makes its choice from it during that frame.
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
        // Removes the room with its trophies and runs a frame before the next visit, so that visit
        // starts with a new component and objects of its own.
        t.world.destroy(room);
        t.frames(1);
        return shown;
    };
    EXPECT_EQ(visit(INT32_MIN), 0);
    EXPECT_EQ(visit(INT32_MIN), 1);
    EXPECT_EQ(visit(INT32_MIN), 2);
    EXPECT_EQ(visit(INT32_MIN), 0) << "the fourth visit";
    EXPECT_EQ(prefs::get(prefs::trophyNumber), 1);
    // The bad number is replaced by 0, so the first trophy shows and 1 is saved, as on a first
    // visit. The log line keeps the number as it was found.
    EXPECT_EQ(visit(-5), 0);
    EXPECT_EQ(prefs::get(prefs::trophyNumber), 1);
    EXPECT_TRUE(t.log.contains("trophy number -5"));
}

// The mounts hang from beams that stay at the hinges: each rope is drawn from its beam's end to
// its platform's corner, so it leans as the platform swings. The knots it is tied to are laid
// out with a mesh and hidden in play.
TEST(Matchup, TheRopesRunFromTheFixedBeamToTheSwingingPlatform) {
    TournamentWorld t;
    matchup(t, 3);
    struct Rope {
        GameObject *line, *top, *foot;
        // Positions at rest, kept for comparison after the swing.
        glm::vec3 topAt, footAt;
    };
    std::vector<Rope> ropes;
    for (const char* holder : {"currentOponentParent", "nextOponentParent", "upcomingOponent"})
        for (const char* side : {"RopeL", "RopeR"}) {
            const std::string name = std::string(holder) + side;
            Rope r{t.world.find(name),
                   t.world.find(name + "Top"),
                   t.world.find(name + "Foot"),
                   {},
                   {}};
            // The positions are read through these pointers, so a missing object has to stop the
            // test here.
            ASSERT_TRUE(r.line && r.top && r.foot) << name;
            const auto* line = r.line->getComponent<LineRenderer>();
            ASSERT_NE(line, nullptr);
            ASSERT_EQ(line->positionCount(), 2) << name;
            r.topAt = r.top->transform().position();
            r.footAt = r.foot->transform().position();
            // The comparison is exact, so the line's end points have to be the knots' own
            // positions and not merely close to them.
            EXPECT_EQ(line->getPosition(0), r.topAt) << name;
            EXPECT_EQ(line->getPosition(1), r.footAt) << name;
            // Only the knots' renderers are off. The objects stay active, and their transforms
            // still supply the rope's ends.
            for (GameObject* knot : {r.top, r.foot})
                EXPECT_FALSE(knot->getComponent<MeshRenderer>()->enabled()) << knot->name();
            ropes.push_back(r);
        }
    t.wait(2.5);  // the motors have swung the mounts
    for (const Rope& r : ropes) {
        const auto* line = r.line->getComponent<LineRenderer>();
        // The top must be exactly where it was, since the beam does not move, while the foot must
        // have travelled with the platform. The line's second point has to equal the foot's new
        // position, which fails if the rope was set only once at the start.
        EXPECT_EQ(r.top->transform().position(), r.topAt) << r.line->name();
        EXPECT_GT(glm::distance(r.foot->transform().position(), r.footAt), 0.05f) << r.line->name();
        EXPECT_EQ(line->getPosition(1), r.foot->transform().position()) << r.line->name();
    }
}

// The character's appearance plays in slow motion and eases back to normal speed; it comes
// with a name from the game's list; the continue control pulses; a press squeezes the
// character and letting go springs it back; leaving mid-ramp leaves at normal speed.
TEST(CharacterReveal, TheAppearanceIsSlowedNamedAndTheCharacterSqueezesUnderAFinger) {
    TournamentWorld t;
    t.open(2);
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f) << "the cuts run at normal speed";
    t.wait(3.35);
    ASSERT_TRUE(t.active("ContinueButton"));
    t.wait(0.5);
    EXPECT_LT(t.world.time().timeScale(), 0.6f) << "slowed as the character appears";

    const std::string name = t.text("revealName");
    const TextAsset list = TextAsset::load(NameGenerator::kNameListPath);
    ASSERT_TRUE(list.loaded);
    // An empty name has to be ruled out separately, because the search below would then look for a
    // bare line break and find one.
    EXPECT_FALSE(name.empty());
    // The added line break makes the match end where a list entry ends, so "Ann" is not accepted
    // just because the list has "Anna".
    EXPECT_NE(list.text.find(name + "\n"), std::string::npos) << name;

    Transform& character = t.world.find("CharParent")->transform();
    const glm::vec3 rest = character.localScale();
    // The press is only queued here and takes effect in the frame that follows. While held, the x
    // scale is 0.1 below rest, so 1.0 would become 0.9.
    t.world.input().queuePointerDown({640, 360});
    t.frames(1);
    EXPECT_NEAR(character.localScale().x, rest.x - 0.1f, 1e-4f);
    t.world.input().queuePointerUp({640, 360});
    t.frames(1);
    // Compared exactly: letting go must bring back the original scale, so that repeated presses do
    // not add up to a drift.
    EXPECT_EQ(character.localScale(), rest);

    Transform& next = t.world.find("ContinueButton")->transform();
    float biggest = 0;
    // The pulse may be at any phase by now, so its largest scale over 90 frames is taken instead
    // of a single sample.
    for (int i = 0; i < 90; ++i) {
        t.frames(1);
        biggest = std::max(biggest, next.localScale().x);
    }
    EXPECT_GT(biggest, 1.02f) << "the control pulses";
    EXPECT_LE(biggest, tuning::kContinuePulseScale + 1e-4f);
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f) << "back to normal after both halves";

    // A fresh reveal left in the middle of its slow motion.
    t.open(2);
    t.wait(3.6);
    // Without this the last check would prove nothing, as the time scale could already have been
    // back at 1.
    ASSERT_LT(t.world.time().timeScale(), 1.0f);
    ASSERT_TRUE(t.click("ContinueButton"));
    t.frames(1);
    EXPECT_EQ(t.scene(), 1);
    // The time scale belongs to the world, which outlives the scene, so a ramp cut short has to be
    // undone on leaving or the ladder would run slowly.
    EXPECT_FLOAT_EQ(t.world.time().timeScale(), 1.0f);
}

// The trophy sways on its plinth, and a tap beside the control brings it closer, the next one
// puts it back.
TEST(TrophyRoom, TheTrophySwaysAndATapBringsItCloserAndBack) {
    TournamentWorld t;
    t.open(4);
    GameObject* cup = t.world.find("trophyCup");
    ASSERT_NE(cup, nullptr);
    const glm::quat start = cup->transform().rotation();
    t.wait(1.5);
    const glm::quat now = cup->transform().rotation();
    // Multiplying by the inverse of the start leaves only the turn made since then, whose angle is
    // converted from radians to degrees.
    EXPECT_GT(glm::degrees(glm::angle(now * glm::inverse(start))), 1.0f) << "it sways";
    const glm::vec3 up = now * glm::vec3(0, 1, 0);
    // A turn about the vertical leaves the up vector unchanged. Any tilt would pull its y below 1.
    EXPECT_NEAR(up.y, 1.0f, 1e-3f) << "about the vertical only";

    const float rest = cup->transform().localScale().x;
    ASSERT_TRUE(t.click("trophyCloser"));
    // Waits slightly longer than the move takes, so the scale is read after it has ended.
    t.wait(tuning::kTrophyCloserSeconds + 0.1);
    EXPECT_GT(cup->transform().localScale().x, rest * 1.4f);
    ASSERT_TRUE(t.click("trophyCloser"));
    t.wait(tuning::kTrophyCloserSeconds + 0.1);
    EXPECT_NEAR(cup->transform().localScale().x, rest, 0.05f);
}

// The controls between matches sit clear of the advert banner along the screen's bottom (90 px
// of the 720 reference), so a player can see and press them.
TEST(BetweenMatches, TheControlsSitAboveTheAdvertBanner) {
    constexpr float kBannerHeight = 90;
    struct Case {
        int scene;
        const char* control;
    } const cases[] = {{1, "Reload"}, {2, "ContinueButton"}, {4, "InstantReload"}};
    for (const Case& c : cases) {
        TournamentWorld t;
        // The ladder is opened through its own helper, the other scenes by their number alone.
        if (c.scene == 1)
            t.ladder(4, 1);
        else
            t.open(c.scene);
        // Inactive objects are included because ContinueButton stays hidden until the character
        // appears; its place can be checked without waiting for that.
        GameObject* o = t.world.findIncludingInactive(c.control);
        ASSERT_NE(o, nullptr) << c.control;
        const Rect r = o->getComponent<Image>()->canvasRect();
        // The rectangle's y is its lower edge, measured upwards from the bottom of the canvas: 90
        // just passes and 89 would overlap the banner.
        EXPECT_GE(r.y, kBannerHeight) << c.control << " bottom at " << r.y;
    }
}
