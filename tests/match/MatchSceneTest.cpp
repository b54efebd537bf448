// The match scene as built: characters that stand on the floor facing the net, in their
// roster colours, with the point reactions played on the right animator; the view that each
// moment of a match shows; and the scene fog of a court.
#include <gtest/gtest.h>

#include <string>

#include "courtplay/KickBall.h"
#include "match/CueSynth.h"
#include "platform/Animator.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/MathUtil.h"
#include "platform/MeshRenderer.h"
#include "platform/NullAudioBackend.h"
#include "platform/RenderSettings.h"
#include "platform/Sprite.h"
#include "platform/bullet/BulletPhysics.h"
#include "scenes/CharacterTuning.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Goes through the kick-ball animator because the model's name changes with the roster entry. Look
// it up again after a scene load: the next match builds another model.
GameObject* opponentModel(GameBoot& g) { return g.gm()->kickBallAnimator->EnemyAnim.get(); }

// A missing model or animator comes back as readable text, so a comparison fails with the reason
// instead of crashing on a null pointer.
std::string stateOf(GameObject* model) {
    if (!model) return "<no model>";
    Animator* a = model->getComponent<Animator>();
    return a ? a->currentStateName() : "<no animator>";
}

// What the player sees: the camera of highest depth among those shown.
std::string view(GameBoot& g) {
    // The last entry is taken as the one on top, which relies on allCameras listing the cameras in
    // rising order of depth.
    auto cams = Camera::allCameras(g.world);
    return cams.empty() ? "<none>" : cams.back()->gameObject().name();
}

// Viewport x and y run from 0 to 1 across the picture and z is the distance in front of the
// camera. The z test is needed because a point behind the camera can still project into the 0 to 1
// range. One point is tested, not an object's extent, and nothing tells whether something else
// hides it.
bool sees(const Camera& cam, const glm::vec3& p) {
    const glm::vec3 v = cam.worldToViewportPoint(p);
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

// Side 1 gives the point to the player, side 0 to the opponent. The wait lets the reload after the
// point finish, so fetch scene objects again after this call.
void pointAndReload(GameBoot& g, int side) {
    g.gm()->IncreaseScore(side);
    g.wait(2.1);
}

}  // namespace

TEST(MatchScene, CharactersStandOnTheFloorFacingTheNetInTheirColours) {
    GameBoot g;
    struct Case {
        GameObject* model;
        float facingX;  // +1: looks towards +x
        glm::vec4 shirt;
    } cases[] = {
        {g.world.find("PlayerAnim"), -1, tuning::kPlayerLook.shirt},
        {opponentModel(g), +1, tuning::kOpponentLooks[0].shirt},
    };
    for (const Case& c : cases) {
        // Must come before the trace below, which already dereferences the model.
        ASSERT_TRUE(c.model);
        SCOPED_TRACE(c.model->name());
        Transform* torso = c.model->transform().find("Armature/Hips/Torso");
        Transform* head = c.model->transform().find("Armature/Hips/Head");
        Transform* eye = c.model->transform().find("Armature/Hips/Head/EyeL");
        ASSERT_TRUE(torso && head && eye);
        // Turns the local up axis by the world rotation. A y above 0.99 allows a lean of about 8
        // degrees.
        const glm::vec3 up = torso->rotation() * glm::vec3(0, 1, 0);
        EXPECT_GT(up.y, 0.99f) << "upright despite the model root's (90, 0, 0) pose";
        for (const char* shoe : {"Armature/Hips/LegL/ShoeL", "Armature/Hips/LegR/ShoeR"}) {
            Transform* t = c.model->transform().find(shoe);
            ASSERT_TRUE(t) << shoe;
            const auto* m = t->gameObject().getComponent<MeshRenderer>();
            // Centre height less half the scaled mesh height. With a centre at 0.1, a size of 0.2
            // and a scale of 1, the sole is at 0.
            const float sole = t->position().y - m->size.y * 0.5f * t->lossyScale().y;
            EXPECT_NEAR(sole, 0.0f, 0.05f) << shoe << " on the floor";
        }
        EXPECT_GT(head->position().y, torso->position().y);
        // The eye sits off the head's centre on the side the face looks to. Multiplying by facingX
        // makes one check serve both characters: an eye 0.3 towards -x on the player gives -0.3 *
        // -1 = 0.3, which passes.
        EXPECT_GT((eye->position().x - head->position().x) * c.facingX, 0.1f) << "faces the net";
        EXPECT_EQ(torso->gameObject().getComponent<MeshRenderer>()->color, c.shirt);
    }
    // The opponent stands on its own half, under its rig.
    EXPECT_NEAR(opponentModel(g)->transform().position().x,
                g.gm()->enemyParentObject->transform().position().x, 0.01f);
}

TEST(MatchScene, ThePlayAndItsScenesAreDrawn) {
    GameBoot g;
    for (const char* name : {"Ground", "court", "net", "ballObject", "PlayerAnim", "RefereeAnim",
                             "crowdInBackground1", "crowdInBackground2", "Stands", "BackWall"}) {
        GameObject* o = g.world.find(name);
        ASSERT_TRUE(o) << name;
        // Looks below the object too, so a name may belong to a parent whose parts carry the
        // meshes.
        auto* mesh = o->getComponentInChildren<MeshRenderer>();
        EXPECT_TRUE(mesh && mesh->isDrawn()) << name;
    }
    EXPECT_FALSE(g.world.find("playerField")->getComponent<MeshRenderer>()->isDrawn())
        << "scoring volumes are not seen";
}

TEST(MatchScene, PointsPlayTheReactionsOnTheRightCharacters) {
    struct Case {
        int side;
        const char *player, *opponent, *referee;
    } cases[] = {{1, "Win", "Loose", "PlayerWin"}, {0, "Loose", "Win", "EnemyWin"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // A fresh game for each side, so that both cases start from Idle and from no points.
        GameBoot g;
        GameObject* player = g.world.find("PlayerAnim");
        GameObject* referee = g.world.find("RefereeAnim");
        EXPECT_EQ(stateOf(player), "Idle");
        EXPECT_EQ(stateOf(opponentModel(g)), "Idle");
        EXPECT_EQ(stateOf(referee), "Idle");
        ASSERT_TRUE(g.click("StartGame"));
        g.gm()->IncreaseScore(c.side);
        // Read with no frame in between: the reactions have to start inside IncreaseScore itself.
        EXPECT_EQ(stateOf(player), c.player);
        EXPECT_EQ(stateOf(opponentModel(g)), c.opponent);
        EXPECT_EQ(stateOf(referee), c.referee);
        // The clip moves the parts: the loser bows, the winner's arms go up.
        g.wait(1.0);
        GameObject* loser = c.side == 1 ? opponentModel(g) : player;
        GameObject* winner = c.side == 1 ? player : opponentModel(g);
        const glm::quat bow = loser->transform().find("Armature/Hips")->localRotation();
        // glm::quat takes w first, so (1, 0, 0, 0) is no rotation and the angle is how far the
        // hips have turned, in degrees. The factor 0.8 leaves room for where the clip happens to
        // be after one second.
        EXPECT_GT(math::angle(bow, glm::quat(1, 0, 0, 0)), tuning::kLooseSlump * 0.8f);
        const glm::quat arm = winner->transform().find("Armature/Hips/ArmL")->localRotation();
        EXPECT_GT(math::angle(arm, glm::quat(1, 0, 0, 0)), 120.0f);
    }
}

TEST(MatchScene, DecidedMatchesPlayTheirEndingsAndTheNextOpponentComes) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    // Two points bring the player to 2 wins; the third, scored below, decides the match.
    pointAndReload(g, 1);
    pointAndReload(g, 1);
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    g.gm()->IncreaseScore(1);  // the one-match tournament's final
    EXPECT_EQ(stateOf(g.world.find("PlayerAnim")), "TournamentWin");
    EXPECT_EQ(stateOf(g.world.find("RefereeAnim")), "MatchEnd");
    EXPECT_EQ(view(g), "winCamera");
    // The model's position is at its feet, so the point is raised by 1 to aim at the body.
    EXPECT_TRUE(sees(*g.world.find("winCamera")->getComponent<Camera>(),
                     g.world.find("PlayerAnim")->transform().position() + glm::vec3(0, 1, 0)));

    // The ladder scene hands back to the next match: the roster's second entry, in its look.
    ASSERT_TRUE(g.until("winMatchPanel", 2.5));
    ASSERT_TRUE(g.click("ShowIntertistialAndMoveOn"));
    g.wait(5.8);
    ASSERT_EQ(g.scene(), 0);
    // The earlier opponent went with its scene, so the model has to be fetched anew.
    GameObject* next = opponentModel(g);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->name(), tuning::kOpponentLooks[1].name);
    EXPECT_EQ(next->transform()
                  .find("Armature/Hips/Torso")
                  ->gameObject()
                  .getComponent<MeshRenderer>()
                  ->color,
              tuning::kOpponentLooks[1].shirt);

    // A lost match: the opponent celebrates, the lost-match view comes up.
    ASSERT_TRUE(g.click("StartGame"));
    // Two lost points, each followed by the click that starts the next round. The third is scored
    // after the loop and checked at once, while the counter still shows 3 and the reactions are
    // playing.
    for (int i = 0; i < 2; ++i) {
        pointAndReload(g, 0);
        ASSERT_TRUE(g.click("StartRoundCanvas"));
    }
    g.gm()->IncreaseScore(0);
    ASSERT_EQ(g.gm()->enemyWins, 3);
    EXPECT_EQ(stateOf(g.world.find("PlayerAnim")), "Loose");
    EXPECT_EQ(stateOf(opponentModel(g)), "Win");
    EXPECT_EQ(stateOf(g.world.find("RefereeAnim")), "EnemyWin");
    EXPECT_EQ(view(g), "endCamera");
}

TEST(MatchScene, EachMomentShowsItsView) {
    GameBoot g;
    EXPECT_EQ(view(g), "mainCamera");
    const Camera& main = *g.world.find("mainCamera")->getComponent<Camera>();
    for (const char* thing : {"ballObject", "PlayerAnim", "RefereeAnim", "net"})
        EXPECT_TRUE(sees(main, g.world.find(thing)->transform().position())) << thing;
    // Kept out of the loop above because the opponent has no fixed name to search for.
    EXPECT_TRUE(sees(main, opponentModel(g)->transform().position())) << "the opponent";
    ASSERT_TRUE(g.click("StartGame"));
    pointAndReload(g, 0);
    EXPECT_EQ(view(g), "betweenRoundsCamera");
    // Looked up after the reload; the reference in main belongs to the scene that was replaced and
    // must not be used from here on.
    const Camera& between = *g.world.find("betweenRoundsCamera")->getComponent<Camera>();
    for (const char* thing : {"ballObject", "PlayerAnim", "net"})
        EXPECT_TRUE(sees(between, g.world.find(thing)->transform().position())) << thing;
    ASSERT_TRUE(g.click("StartRoundCanvas"));
    EXPECT_EQ(view(g), "betweenRoundsCamera") << "a later point is played in that view";

    // The smash finish takes over and hands back when it ends.
    GameManager* gm = g.gm();
    // With the counter at 1 the hit is a finishing one: it switches the view and brings the
    // player's wins from 0 to 1.
    gm->fireballHitCounter = 1;
    gm->SmatchHitEffect();
    EXPECT_EQ(view(g), "feverModeCam");
    g.wait(2.0);
    EXPECT_EQ(gm->playerWins, 1);
    EXPECT_EQ(view(g), "betweenRoundsCamera");
}

TEST(MatchScene, ACourtOtherThanTheFirstFogsTheDistanceInTheSkyColour) {
    GameBoot g;
    EXPECT_FALSE(RenderSettings::fog);
    // Set before the load, because the court is chosen while the scene is being set up.
    g.prefs.store.setInt("courtIndex", 2);
    g.world.scenes().loadScene(0);
    g.frames(2);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, RenderSettings::FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 55.0f);
    // Linear fog grows evenly between the two distances: at 95 it is (95 - 55) / (135 - 55), or
    // half.
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 135.0f);
    // With the fog in the camera's background colour, distant things fade into the sky instead of
    // standing out against it.
    EXPECT_EQ(RenderSettings::fogColor,
              g.world.find("mainCamera")->getComponent<Camera>()->backgroundColor);
    g.prefs.store.setInt("courtIndex", 0);
    g.world.scenes().loadScene(0);
    g.frames(2);
    EXPECT_FALSE(RenderSettings::fog) << "each load starts from a clear scene";
    // The settings are static and outlive this game, so they are put back for whatever runs next
    // in the process.
    RenderSettings::reset();
}

TEST(MatchScene, TheWonViewShowsThePlayerOnTheFloorAfterASmashFinish) {
    // The raised player has to come down again, so this test runs with real physics.
    GameBoot g([](World& w) { w.addSystem<BulletPhysics>(); });
    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    // At 2 wins the finish below scores the third point and so decides the match.
    gm->playerWins = 2;
    g.wait(0.5);
    // The finish comes at the top of a jump, and switches the court off under the player.
    GameObject* rig = gm->playerParentObject.get();
    rig->transform().setPosition(rig->transform().position() + glm::vec3(-2, 2.5f, 0));
    gm->fireballHitCounter = 1;
    gm->SmatchHitEffect();
    g.wait(3.0);
    ASSERT_EQ(view(g), "winCamera");
    GameObject* player = g.world.find("PlayerAnim");
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.05f) << "stands on the floor";
    const Camera& cam = *g.world.find("winCamera")->getComponent<Camera>();
    // Checks near the feet, at mid-body and near the top, so that the whole figure has to fit the
    // picture and not just its middle.
    for (float up : {0.2f, 2.0f, 4.0f}) {
        const glm::vec3 v =
            cam.worldToViewportPoint(player->transform().position() + glm::vec3(0, up, 0));
        EXPECT_GT(v.z, 0);
        EXPECT_NEAR(v.x, 0.5f, 0.2f) << up << " m up, framed across";
        EXPECT_GT(v.y, 0.02f) << up << " m up";
        EXPECT_LT(v.y, 0.98f) << up << " m up";
    }
}

// Without a renderer or a sound device nothing asks for the panels' pixels or the cues' samples:
// a headless rally with the sound on plays its cues by length only (under ctest each test is a
// process of its own, so no earlier test has read them).
TEST(MatchSceneHeadless, ARallyWithSoundMakesNoPanelPixelsAndNoCueSamples) {
    // The bank is shared by the whole process and made samples stay made, so this is read before
    // anything here can play a cue.
    const bool cuesMadeBefore = CueSynth::bank().wallKnock->samplesMade();
    NullAudioBackend backend;
    backend.logPlays = false;
    // Installed before the game boots. The pointer is to a local object, hence the reset to
    // nullptr once the rally is over.
    AudioBackend::setCurrent(&backend);
    GameBoot g([](World& w) { w.addSystem<BulletPhysics>(); });
    ASSERT_TRUE(g.acceptConsent());
    g.gm()->allowSoundEffect = 1;
    ASSERT_TRUE(g.click("StartGame"));
    for (int i = 0; i < 6; ++i) {
        g.tap();
        g.wait(0.5);
    }
    AudioBackend::setCurrent(nullptr);
    // Without a single play, the checks that no samples were made would pass without proving
    // anything.
    EXPECT_FALSE(backend.plays().empty());

    int panels = 0;
    for (GameObject* root : g.world.roots())
        for (Image* img : root->getComponentsInChildren<Image>(true)) {
            // Counts only images drawn with the rounded box, hidden ones included; those without a
            // sprite are passed over.
            if (!img->sprite || img->sprite->name() != "roundedBox") continue;
            ++panels;
            EXPECT_FALSE(img->sprite->pixelsMade()) << img->gameObject().name();
        }
    // Keeps the loop from passing emptily, for instance after the sprite is renamed.
    EXPECT_GT(panels, 10);
    // Placed after the panel checks so that they count even when the cue checks have to be
    // skipped.
    if (cuesMadeBefore) GTEST_SKIP() << "an earlier test in this process read the cues";
    const CueSynth::Bank& bank = CueSynth::bank();
    for (const auto* list :
         {&bank.jumpWhoosh, &bank.jumpVocal, &bank.hitThump, &bank.smashCrack, &bank.smashFinish})
        for (const auto& clip : *list) EXPECT_FALSE(clip->samplesMade()) << clip->name();
    EXPECT_FALSE(bank.wallKnock->samplesMade());
}
