// The ladder scene as the game builds it, opened from the saved ladder keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "TournamentWorld.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "scenes/CharacterTuning.h"
#include "tournament/GetTournamentProgress.h"
#include "tournament/NewTournamentSystem.h"
#include "tournament/TornamentSpace.h"

using namespace zg;
using zg::test::TournamentWorld;

namespace {

NewTournamentSystem& ladderOf(TournamentWorld& t) {
    return *t.world.findObjectOfType<NewTournamentSystem>();
}

std::string nameOf(const Ref<GameObject>& o) { return o.get() ? o->name() : "<none>"; }

// What step k (1..5) shows: the opponent's name label (enemyName5 names step 1) and its model.
struct Step {
    std::string label, model;
    bool slumped = false;
};

Step step(TournamentWorld& t, int k) {
    Step s;
    s.label = t.text("enemyName" + std::to_string(6 - k));
    const Ref<GameObject>& m = ladderOf(t).stepModels()[static_cast<size_t>(k - 1)];
    s.model = m.get() ? m->name() : "";
    if (m.get()) s.slumped = m->getComponent<Animator>()->isInState("Loose");
    return s;
}

std::string rosterName(int i) { return tuning::kOpponentNames[i]; }

// What a model's figure takes up in the world (its ground shadow left out).
zg::test::Box figureBox(const Ref<GameObject>& model) {
    Transform* body = model.get() ? model->transform().find("Armature") : nullptr;
    return body ? zg::test::drawnBox(body->gameObject()) : zg::test::Box{};
}

}  // namespace

TEST(Ladder, TheSetUpTableForEveryPosition) {
    struct Row {
        int position;
        const char* playerStand;
        const char* beatenStand;
        const char* marker;
        const char* next;
        const char* showBubble;
        const char* nextBubble;
        int prepareForWin;  // 7: left as it was
    };
    const Row rows[] = {
        {6, "playerParent1", "<none>", "canvasNextEnemy5", "canvasNextEnemy4", "emojiCanvasEnemy5",
         "emojiCanvasEnemy5", 7},
        {5, "playerParent1", "enemyParent1", "canvasNextEnemy5", "canvasNextEnemy4",
         "emojiCanvasEnemy1", "emojiCanvasEnemy2", 7},
        {4, "playerParent2", "enemyParent2", "canvasNextEnemy4", "canvasNextEnemy3",
         "emojiCanvasEnemy2", "emojiCanvasEnemy3", 7},
        {3, "playerParent3", "enemyParent3", "canvasNextEnemy3", "canvasNextEnemy2",
         "emojiCanvasEnemy3", "emojiCanvasEnemy4", 7},
        {2, "playerParent4", "enemyParent4", "canvasNextEnemy2", "canvasNextEnemy1",
         "emojiCanvasEnemy4", "emojiCanvasEnemy5", 1},
        {1, "playerParent5", "enemyParent5", "canvasNextEnemy1", "CanvasTournamentNext",
         "emojiCanvasEnemy5", "emojiCanvasEnemy5", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("position " + std::to_string(r.position));
        TournamentWorld t;
        prefs::set(prefs::prepareForWin, 7);
        t.ladder(r.position, 20);
        NewTournamentSystem& l = ladderOf(t);
        EXPECT_EQ(l.spawningStartNumber, 20 - (6 - r.position) + 4);
        EXPECT_EQ(nameOf(l.thePlayerParent), r.playerStand);
        EXPECT_EQ(nameOf(l.PlayerAnimController), r.playerStand);
        EXPECT_EQ(nameOf(l.DefeatedEnemyPlayerController), r.beatenStand);
        EXPECT_EQ(nameOf(l.CanvasTournamentNext), r.next);
        EXPECT_EQ(nameOf(l.showCanvas), r.showBubble);
        EXPECT_EQ(prefs::get(prefs::prepareForWin), r.prepareForWin);
        for (int m = 1; m <= 5; ++m) {
            const std::string marker = "canvasNextEnemy" + std::to_string(m);
            EXPECT_EQ(t.active(marker), marker == r.marker) << marker;
        }
        // The player's model stands mirrored on its stand, the beaten stand is turned away.
        GameObject* player = l.playerModel().get();
        ASSERT_TRUE(player);
        EXPECT_EQ(&player->transform().parent()->gameObject(), l.thePlayerParent.get());
        EXPECT_EQ(player->transform().localScale(), NewTournamentSystem::kModelScale);
        if (GameObject* beaten = l.DefeatedEnemyPlayerController.get()) {
            EXPECT_NEAR(beaten->transform().localEulerAngles().y, 300, 0.01);
        }
        const bool opening = r.position == 6;
        EXPECT_EQ(t.active("startCam"), opening);
        EXPECT_EQ(t.active("inBetweenCameraObject"), !opening);
        if (!opening) {
            EXPECT_TRUE(t.active(r.showBubble));
        }
        // The player cheers from the tournament's second step on.
        EXPECT_EQ(l.theCharacterAnimator->isInState("Win"), r.position <= 4);

        // The bubble that follows the wait, the overlay after the climb.
        t.wait(opening ? 2.55 : 2.35);
        EXPECT_TRUE(t.active(opening ? "emojiCanvasEnemy1" : r.nextBubble));
        if (!opening) {
            EXPECT_FALSE(t.active("CanvasTournamentDefeated"));
            EXPECT_TRUE(t.active(r.next));
        }
    }
}

TEST(Ladder, PositionThreeWithSevenWinsShowsEntriesFourToEightAndClimbs) {
    TournamentWorld t;
    t.ladder(3, 7);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const Step s = step(t, k);
        EXPECT_EQ(s.label, rosterName(3 + k));
        EXPECT_EQ(s.model, rosterName(3 + k));
        EXPECT_EQ(s.slumped, k <= 3);
    }
    NewTournamentSystem& l = ladderOf(t);
    GameObject& stand = *l.thePlayerParent;
    const glm::vec3 from = stand.transform().position();
    const glm::vec3 nextStand = l.playerParent4->transform().position();
    EXPECT_TRUE(l.animDefeatedEnemyPlayerController->isInState("Idle"));
    t.wait(1.55);
    EXPECT_TRUE(l.animPlayerController->isInState("playerUpStairs"));
    EXPECT_TRUE(l.animDefeatedEnemyPlayerController->isInState("enemyFallDown"));
    EXPECT_NEAR(l.DefeatedEnemyPlayerController->transform().localEulerAngles().y, 0, 0.01);
    t.wait(1.5);
    EXPECT_NEAR(glm::distance(stand.transform().position(), nextStand), 0, 1e-3)
        << "the climb ends where the next step's stand is (from " << from.y << ")";
}

// The player's figure never shares room with the opponent it faces next, on the way up either;
// at the end one badge shows, on the next match's step, and the beaten opponent's name and
// bubble left with it.
TEST(Ladder, ThePlayerEndsBesideTheNextOpponentUnderTheOnlyBadge) {
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        TournamentWorld t;
        t.ladder(position, 20);
        NewTournamentSystem& l = ladderOf(t);
        const int from = position == 6 ? 1 : 6 - position;  // the player's step at the start
        const int to = position == 6 ? 1 : from + 1;        // 6: the summit, where no one waits
        const Ref<GameObject> beaten =
            position == 6 ? Ref<GameObject>() : l.stepModels()[static_cast<size_t>(from - 1)];
        const Ref<GameObject> next =
            to <= 5 ? l.stepModels()[static_cast<size_t>(to - 1)] : Ref<GameObject>();
        ASSERT_TRUE(position == 1 || next.get());
        // Until the match loads at 4.25 s.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const zg::test::Box player = figureBox(l.playerModel());
            ASSERT_FALSE(zg::test::overlap(player, figureBox(next))) << "frame " << frame;
            // Beside the beaten one too, until it falls.
            const Animator* fall = l.animDefeatedEnemyPlayerController.get();
            if (fall && fall->isInState("Idle")) {
                ASSERT_FALSE(zg::test::overlap(player, figureBox(beaten))) << "frame " << frame;
            }
            t.frames(1);
        }
        const int badge = position == 1 ? 0 : 6 - to;  // canvasNextEnemy5 is step 1's
        for (int m = 1; m <= 5; ++m) {
            const std::string marker = "canvasNextEnemy" + std::to_string(m);
            EXPECT_EQ(t.active(marker), m == badge) << marker;
        }
        if (to <= 5) {
            EXPECT_TRUE(t.active("enemyName" + std::to_string(6 - to)));
        }
        if (position != 6) {
            EXPECT_FALSE(t.active("enemyName" + std::to_string(6 - from)));
            // At the last step the bubble after the wait is the beaten one's own.
            EXPECT_EQ(t.active("emojiCanvasEnemy" + std::to_string(from)), position == 1);
        }
    }
}

namespace {

// Whether the view draws any drawn part under `root` inside `area` (canvas pixels). A part is
// sampled through its volume (boxes whole, round parts as the cylinder or ball their box holds)
// when the corners of its box come near the area.
bool drawnInside(GameObject& root, const Camera& cam, const Canvas& canvas, const Rect& area) {
    auto onCanvas = [&](const glm::mat4& toWorld, glm::vec3 p, glm::vec2& out) {
        const glm::vec3 screen = cam.worldToScreenPoint(glm::vec3(toWorld * glm::vec4(p, 1)));
        out = canvas.screenToCanvas(screen);
        return screen.z > 0;
    };
    for (MeshRenderer* m : root.getComponentsInChildren<MeshRenderer>()) {
        if (!m->isDrawn()) continue;
        const glm::mat4 toWorld = m->meshToWorld();
        glm::vec2 lo(1e9f), hi(-1e9f), q;
        for (int c = 0; c < 8; ++c)
            if (onCanvas(toWorld, glm::vec3(c & 1, (c >> 1) & 1, (c >> 2) & 1) - 0.5f, q)) {
                lo = glm::min(lo, q);
                hi = glm::max(hi, q);
            }
        if (hi.x < area.x || lo.x > area.xMax() || hi.y < area.y || lo.y > area.yMax()) continue;
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                for (int k = 0; k <= 6; ++k) {
                    const glm::vec3 p = glm::vec3(i, j, k) / 6.0f - 0.5f;
                    const float round = p.x * p.x + p.z * p.z;
                    if (m->mesh == PrimitiveMesh::Sphere && round + p.y * p.y > 0.25f) continue;
                    if ((m->mesh == PrimitiveMesh::Capsule || m->mesh == PrimitiveMesh::Cylinder) &&
                        round > 0.25f)
                        continue;
                    if (onCanvas(toWorld, p, q) && area.contains(q)) return true;
                }
    }
    return false;
}

}  // namespace

// However far the view stands from the staircase, the shown "VS" badge sits in the room between
// the figures, covering none of them (arms included), at every moment of the visit.
TEST(Ladder, TheBadgeCoversNoFigureInAnyView) {
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        TournamentWorld t;
        t.ladder(position, 20);
        NewTournamentSystem& l = ladderOf(t);
        std::vector<Ref<GameObject>> figures(l.stepModels().begin(), l.stepModels().end());
        figures.push_back(l.playerModel());
        int shown = 0, covering = 0;
        std::string first;
        for (int frame = 0; frame < 4 * 60; ++frame, t.frames(1)) {
            const Camera* cam = Camera::main(t.world);
            ASSERT_TRUE(cam);
            for (int m = 1; m <= 5; ++m) {
                GameObject* badge = t.world.find("canvasNextEnemy" + std::to_string(m));
                if (!badge) continue;
                ++shown;
                const Rect r = RectTransform::of(*badge).canvasRect();
                const Canvas& canvas = *badge->getComponentInParent<Canvas>();
                bool covers = false;
                for (const Ref<GameObject>& f : figures)
                    if (f.get() && !covers && drawnInside(*f, *cam, canvas, r)) {
                        covers = true;
                        if (first.empty())
                            first = "frame " + std::to_string(frame) + ": canvasNextEnemy" +
                                    std::to_string(m) + " covers " + f->name();
                    }
                covering += covers;
            }
        }
        EXPECT_EQ(covering, 0) << covering << " of " << shown << " frames; first " << first;
        EXPECT_GT(shown, 0);
    }
}

namespace {

// Whether a drawn part of `a` reaches into a drawn part of `b`: points through the volume of each
// part of `a` (as above) tested against the shape of each part of `b` near it.
bool figuresMeet(GameObject& a, GameObject& b) {
    struct Part {
        PrimitiveMesh mesh;
        glm::mat4 toLocal;
        zg::test::Box box;
    };
    std::vector<Part> parts;
    for (MeshRenderer* m : b.getComponentsInChildren<MeshRenderer>())
        if (m->isDrawn()) {
            zg::test::Box box;
            zg::test::addMesh(box, *m);
            parts.push_back({m->mesh, glm::inverse(m->meshToWorld()), box});
        }
    auto inShape = [](PrimitiveMesh mesh, glm::vec3 p) {
        const float round = p.x * p.x + p.z * p.z;
        if (glm::any(glm::greaterThan(glm::abs(p), glm::vec3(0.5f)))) return false;
        if (mesh == PrimitiveMesh::Sphere) return round + p.y * p.y <= 0.25f;
        if (mesh == PrimitiveMesh::Capsule || mesh == PrimitiveMesh::Cylinder)
            return round <= 0.25f;
        return true;
    };
    for (MeshRenderer* m : a.getComponentsInChildren<MeshRenderer>()) {
        if (!m->isDrawn()) continue;
        zg::test::Box mine;
        zg::test::addMesh(mine, *m);
        const glm::mat4 toWorld = m->meshToWorld();
        for (const Part& other : parts) {
            if (!zg::test::overlap(mine, other.box)) continue;
            for (int i = 0; i <= 4; ++i)
                for (int j = 0; j <= 4; ++j)
                    for (int k = 0; k <= 4; ++k) {
                        const glm::vec3 p = glm::vec3(i, j, k) / 4.0f - 0.5f;
                        if (!inShape(m->mesh, p)) continue;
                        const glm::vec3 world(toWorld * glm::vec4(p, 1));
                        if (inShape(other.mesh, glm::vec3(other.toLocal * glm::vec4(world, 1))))
                            return true;
                    }
        }
    }
    return false;
}

}  // namespace

// The climb never takes the player through the opponent it just beat: not as that one falls,
// nor when the development key climbs at once and leaves it standing.
TEST(Ladder, TheClimbNeverPassesThroughTheBeatenOpponent) {
    for (bool key : {false, true}) {
        for (int position = 1; position <= 5; ++position) {
            SCOPED_TRACE(std::string(key ? "X climb" : "climb") + " at position " +
                         std::to_string(position));
            TournamentWorld t;
            t.ladder(position, 20);
            NewTournamentSystem& l = ladderOf(t);
            const Ref<GameObject> beaten = l.stepModels()[static_cast<size_t>(5 - position)];
            ASSERT_TRUE(beaten.get());
            if (key) {
                t.world.input().setDevKeys(true);
                t.world.input().queueKeyDown('X');
            }
            int met = 0, first = -1;
            for (int frame = 0; frame < (key ? 90 : 4 * 60); ++frame, t.frames(1))
                if (figuresMeet(*l.playerModel(), *beaten)) {
                    ++met;
                    if (first < 0) first = frame;
                }
            EXPECT_EQ(met, 0) << "from frame " << first << " for " << met;
        }
    }
}

TEST(Ladder, TheTwoHundredWinResetShowsAFreshTournamentFromTheStart) {
    TournamentWorld t;
    prefs::set(prefs::totalTournamentsWon, 9);
    t.ladder(2, 200, 1);
    EXPECT_EQ(prefs::get(prefs::playerTournamentPosition), 6);
    EXPECT_EQ(prefs::get(prefs::totalEnemiesToDefeat), 5);
    EXPECT_EQ(prefs::get(prefs::totalTournamentsWon), 0);
    EXPECT_EQ(prefs::get(prefs::totalWins), 0);
    EXPECT_EQ(ladderOf(t).tournamentPosition, 6);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(step(t, k).model, rosterName(k - 1));
        EXPECT_FALSE(step(t, k).slumped);
    }
}

TEST(Ladder, StepsBeforeTheRosterStayEmptyAndStepsPastItsEndWrap) {
    struct Case {
        int position, wins;
        std::array<int, 5> entries;  // -1: an empty step
    };
    const Case cases[] = {
        {3, 1, {-1, -1, 0, 1, 2}},   // the first visit: a first game's tournament is one match
        {2, 2, {-1, -1, 0, 1, 2}},   // the second visit
        {2, 1, {-1, -1, -1, 0, 1}},  // the first win after a roster restart: first is -3
        {6, 98, {98, 99, 0, 1, 2}},  // the roster's end, read past it
        {5, 99, {98, 99, 0, 1, 2}}, {4, 100, {98, 99, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " W " + std::to_string(c.wins));
        TournamentWorld t;
        t.ladder(c.position, c.wins);
        for (int k = 1; k <= 5; ++k) {
            const int e = c.entries[static_cast<size_t>(k - 1)];
            const Step s = step(t, k);
            EXPECT_EQ(s.label, e < 0 ? "" : rosterName(e)) << "step " << k;
            EXPECT_EQ(s.model, e < 0 ? "" : rosterName(e)) << "step " << k;
        }
        t.wait(4.6);
        EXPECT_EQ(t.scene(), 0) << "the visit goes on to the match";
    }
}

TEST(Ladder, APositionOutsideOneToSixIsClampedAndLoggedOnce) {
    const std::pair<int, const char*> cases[] = {
        {0, "playerParent5"}, {-4, "playerParent5"}, {7, "playerParent1"}, {40, "playerParent1"}};
    for (auto [position, stand] : cases) {
        SCOPED_TRACE(position);
        TournamentWorld t;
        t.ladder(position, 30, 2);
        EXPECT_EQ(nameOf(ladderOf(t).thePlayerParent), stand);
        t.wait(1);
        EXPECT_EQ(std::count_if(t.log.lines.begin(), t.log.lines.end(),
                                [](const std::string& l) {
                                    return l.find("outside 1..6") != std::string::npos;
                                }),
                  1);
    }
}

TEST(Ladder, ASavedSkinOutsideThePlayersModelsFallsBackToTheFirst) {
    for (int skin : {-1, 19, 57}) {
        TournamentWorld t;
        prefs::set(prefs::currentCharaterSkin, skin);
        t.ladder(4, 12);
        ASSERT_TRUE(ladderOf(t).playerModel().get());
        EXPECT_EQ(ladderOf(t).playerModel()->name(), "PlayerAnim");
        EXPECT_TRUE(t.log.contains("saved character skin " + std::to_string(skin)));
    }
}

TEST(Ladder, EveryShopSkinIsOneOfThePlayersModels) {
    for (int skin : {0, 5, 18}) {
        TournamentWorld t;
        prefs::set(prefs::currentCharaterSkin, skin);
        t.ladder(4, 12);
        ASSERT_TRUE(ladderOf(t).playerModel().get());
        EXPECT_FALSE(t.log.contains("saved character skin " + std::to_string(skin))) << skin;
    }
}

TEST(Ladder, TheVisitLoadsTheMatchAfterItsFixedTime) {
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE(position);
        const double seconds = position == 6 ? 4.5 : 4.25;
        TournamentWorld t;
        t.ladder(position, 30);
        // The ladder's clock started with its first frame, two frames ago.
        t.wait(seconds - 0.1);
        EXPECT_EQ(t.scene(), 1);
        t.wait(0.15);
        EXPECT_EQ(t.scene(), 0);
    }
}

TEST(Ladder, TheProgressBarShowsTheTournamentsShareAndIsEmptyOnceAfterAWin) {
    TournamentWorld t;
    prefs::set(prefs::totalTournamentsWon, 4);
    t.ladder(5, 40, 4);
    auto* bar = t.world.findObjectOfType<GetTournamentProgress>();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->fillme, 0.2f);
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.2f);
    EXPECT_EQ(t.text("level"), "4");
    ASSERT_TRUE(bar->countryFlag->sprite);
    EXPECT_NE(std::find(bar->countries.begin(), bar->countries.end(), bar->countryFlag->sprite),
              bar->countries.end());
    EXPECT_FALSE(t.active("ShowTrophyRoom"));

    prefs::set(prefs::aftetTournament, 1);
    t.open(1);
    bar = t.world.findObjectOfType<GetTournamentProgress>();
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.0f);
    EXPECT_EQ(prefs::get(prefs::aftetTournament), 0);
    EXPECT_TRUE(t.active("ShowTrophyRoom")) << "the visit after a won tournament offers the room";
    t.open(1);
    bar = t.world.findObjectOfType<GetTournamentProgress>();
    EXPECT_FLOAT_EQ(bar->progressBar->fillAmount(), 0.2f);
    EXPECT_FALSE(t.active("ShowTrophyRoom"));
}

TEST(Ladder, ItsControlsOpenTheMatchupOnceClicksAreAllowedAndTheTrophyRoom) {
    TournamentWorld t;
    t.ladder(3, 7);
    t.wait(1.0);
    ASSERT_TRUE(t.click("Reload"));
    t.wait(0.6);
    EXPECT_EQ(t.scene(), 1) << "too early: the press is ignored";
    t.wait(0.4);
    ASSERT_TRUE(t.click("Reload"));
    t.wait(0.45);
    EXPECT_EQ(t.scene(), 1);
    t.wait(0.1);
    EXPECT_EQ(t.scene(), 3);

    prefs::set(prefs::aftetTournament, 1);
    t.open(1);
    ASSERT_TRUE(t.click("ShowTrophyRoom"));
    t.frames(1);
    EXPECT_EQ(t.scene(), 4);
}

TEST(Ladder, TheDevelopmentKeysClimbAtOnceOrLeave) {
    TournamentWorld t;
    t.ladder(4, 12);
    NewTournamentSystem& l = ladderOf(t);
    t.world.input().queueKeyDown('T');
    t.frames(2);
    EXPECT_EQ(t.scene(), 1) << "development keys are off";
    t.world.input().setDevKeys(true);
    t.world.input().queueKeyDown('X');
    t.frames(1);
    EXPECT_TRUE(l.animPlayerController->isInState("playerUpStairs"));
    EXPECT_TRUE(l.animDefeatedEnemyPlayerController->isInState("enemyFallDown"))
        << "the beaten one falls out of the way, as in the timed climb";
    EXPECT_FALSE(t.active("CanvasTournamentDefeated"));
    t.world.input().queueKeyDown('T');
    t.frames(2);
    EXPECT_EQ(t.scene(), 0);
}

// X climbs once: the timed climb after it does not send the player back down to climb again,
// and the match follows as after a timed climb (at 6, where nobody is beaten, it only goes on).
TEST(Ladder, TheDevelopmentClimbIsTheVisitsOnlyClimb) {
    for (int position : {4, 6}) {
        SCOPED_TRACE(position);
        TournamentWorld t;
        t.ladder(position, 12);
        NewTournamentSystem& l = ladderOf(t);
        const glm::vec3 start = l.thePlayerParent->transform().position();
        t.world.input().setDevKeys(true);
        t.world.input().queueKeyDown('X');
        t.wait(1.0);
        const glm::vec3 climbed = l.thePlayerParent->transform().position();
        if (position == 6) {
            EXPECT_EQ(climbed, start) << "no step to climb at a tournament's start";
        } else {
            EXPECT_GT(climbed.y, start.y + 1.0f);
        }
        // Past the timed climb's moment (1.5 s) and the second key press.
        t.world.input().queueKeyDown('X');
        for (int frame = 0; frame < 40; ++frame, t.frames(1))
            ASSERT_EQ(l.thePlayerParent->transform().position(), climbed) << "frame " << frame;
        // The match follows 2.75 s (6: 2 s) after the key.
        t.wait(position == 6 ? 0.4 : 1.15);
        EXPECT_EQ(t.scene(), 0);
    }
}

TEST(Ladder, AReactionBubbleHasItsFacesAndItsPlaceInTheFrameItShowsIn) {
    TournamentWorld t;
    t.ladder(5, 12);
    GameObject* bubble = nullptr;
    for (int frame = 0; frame < 4 * 60 && !bubble; ++frame) {
        t.frames(1);
        for (const char* name : {"emojiCanvasEnemy2", "emojiCanvasEnemy3", "emojiCanvasEnemy4"})
            if (GameObject* b = t.world.find(name)) bubble = b;
    }
    ASSERT_NE(bubble, nullptr);
    for (Transform* face : bubble->transform().children()) {
        Image* img = face->gameObject().getComponent<Image>();
        ASSERT_NE(img, nullptr);
        EXPECT_NE(img->sprite, nullptr) << face->gameObject().name() << " would show blank";
    }
    // Pinned over its stand already: the next frame keeps it there (the stands stand still).
    const glm::vec2 shownAt = RectTransform::of(*bubble).anchoredPosition();
    t.frames(1);
    EXPECT_LT(glm::distance(RectTransform::of(*bubble).anchoredPosition(), shownAt), 2.0f);
}
