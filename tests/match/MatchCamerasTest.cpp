// The match's views go down with the court drop: they come down with the falling play, so the
// characters and the ball stay in sight all the way to the lower floor, a pause holds them, and
// once the play has landed every view stands the floors' distance lower, looking at the play
// there, a view first shown after the drop from the moment it is shown.
#include <gtest/gtest.h>

#include "courtplay/DestroyCourt.h"
#include "courtplay/PlayerJump.h"
#include "match/GameManager.h"
#include "platform/Camera.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "scenes/MatchTuning.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

bool inSight(const Camera& cam, const glm::vec3& at) {
    const glm::vec3 v = cam.worldToViewportPoint(at);
    return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

}  // namespace

TEST(MatchCameras, ViewsComeDownWithTheFallingPlayToTheLowerFloor) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.acceptConsent());
    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    ASSERT_NE(gm, nullptr);
    const glm::vec3 drop{0, -tuning::breakable::kLowerFloorDrop, 0};
    struct View {
        const Ref<GameObject>* obj;
        glm::vec3 rest;
    } views[] = {{&gm->mainCamera, tuning::kMainCamera.position},
                 {&gm->betweenRoundsCamera, tuning::kBetweenRoundsCamera.position},
                 {&gm->feverModeCam, tuning::kFeverModeCam.position}};
    g.frames(2);
    for (const View& v : views) {
        ASSERT_NE(v.obj->get(), nullptr);
        EXPECT_NEAR(glm::distance(v.obj->get()->transform().position(), v.rest), 0.0f, 1e-4f)
            << "before the drop";
    }

    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    // Slowed, the views have not moved yet.
    Transform& main = gm->mainCamera->transform();
    EXPECT_NEAR(main.position().y, tuning::kMainCamera.position.y, 1e-4f);
    g.wait(DestroyCourt::kDropRealSeconds);

    // The fall: the play stays in the play view in every frame, and the view only goes down.
    const Camera& cam = *gm->mainCamera->getComponent<Camera>();
    Ref<GameObject> player = gm->playerParentObject, ball = gm->ballObject;
    float lastY = main.position().y;
    int frames = 0, paused = 0;
    for (; frames < 6 * 60 && !gm->playerJumpScript->grounded; ++frames) {
        if (frames == 40) {
            // A pause in mid-fall holds the play and the view where they are.
            g.world.time().setPaused(true);
            const glm::vec3 view = main.position(), body = player->transform().position();
            for (; paused < 60; ++paused) g.frames(1);
            EXPECT_EQ(main.position(), view);
            EXPECT_EQ(player->transform().position(), body);
            g.world.time().setPaused(false);
        }
        g.frames(1);
        EXPECT_TRUE(inSight(cam, player->transform().position())) << "frame " << frames;
        EXPECT_TRUE(inSight(cam, ball->transform().position())) << "frame " << frames;
        EXPECT_LE(main.position().y, lastY + 1e-4f) << "frame " << frames;
        lastY = main.position().y;
    }
    ASSERT_TRUE(gm->playerJumpScript->grounded) << "the player lands on the lower floor";
    EXPECT_EQ(paused, 60);
    EXPECT_GT(frames, 60) << "the play falls for a while after the cut, so the view had to follow";
    g.wait(0.5);
    for (const View& v : views) {
        // Each view where it stands the moment it is shown.
        v.obj->get()->setActive(true);
        const glm::vec3 at = v.obj->get()->transform().position();
        EXPECT_NEAR(glm::distance(at, v.rest + drop), 0.0f, 1e-3f)
            << v.obj->get()->name() << " at " << at.x << ", " << at.y << ", " << at.z;
    }
    // The won view goes wherever the player is, on either floor.
    GameObject& win = *gm->winCamera.get();
    win.setActive(true);
    const glm::vec3 aim =
        gm->PlayerAnim->transform().position() + glm::vec3(0, tuning::kWinCamera.target.y, 0);
    EXPECT_NEAR(glm::distance(win.transform().position() - aim,
                              tuning::kWinCamera.position - tuning::kWinCamera.target),
                0.0f, 1e-3f);
}

// A view whose play is held still (the smash finish holds both rigs) does not hang over the
// upper floor: held bodies are not falling, so the view goes down with the camera's volume.
TEST(MatchCameras, AHeldPlayDoesNotKeepTheViewUpstairs) {
    GameBoot g(bullet);
    ASSERT_TRUE(g.acceptConsent());
    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    g.frames(2);
    gm->ballRB->setIsKinematic(true);
    for (GameObject* rig : {gm->playerParentObject.get(), gm->enemyObject.get()})
        rig->getComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeAll);
    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    g.wait(DestroyCourt::kDropRealSeconds + 0.1);
    EXPECT_NEAR(gm->mainCamera->transform().position().y,
                tuning::kMainCamera.position.y - tuning::breakable::kLowerFloorDrop, 1e-3f);
}
