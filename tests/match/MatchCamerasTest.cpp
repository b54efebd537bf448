// The match's views go down with the court drop: once the drop has moved the camera's volume to
// the lower floor, every view stands the floors' distance lower, looking at the play there, and
// a view first shown after the drop stands there from the moment it is shown.
#include <gtest/gtest.h>

#include "courtplay/DestroyCourt.h"
#include "match/GameManager.h"
#include "scenes/MatchTuning.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

TEST(MatchCameras, ViewsFollowTheCourtDropToTheLowerFloor) {
    GameBoot g;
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
    // Slowed, the views have not moved yet; the drop's real-time wait then brings them down.
    EXPECT_NEAR(gm->mainCamera.get()->transform().position().y, tuning::kMainCamera.position.y,
                1e-4f);
    g.wait(DestroyCourt::kDropRealSeconds + 0.2);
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
