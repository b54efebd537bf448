// The breakable court's parts on a bare world: the breaking volume swaps the court once, loose
// pieces tween and vanish, the slow-motion volume, the bandages, and the drop's two keys.
#include <gtest/gtest.h>

#include "CourtTestKit.h"

#include "courtplay/CourtDebreeDestroy.h"
#include "courtplay/CourtDestruction.h"
#include "courtplay/DestroyCourt.h"
#include "courtplay/Fatality.h"
#include "courtplay/UnhideBandages.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"

using namespace zg;
using zg::test::tagged;

namespace {

// One frame at 60 Hz of real time; with a lowered time scale it covers less game time.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST(CourtDestruction, TheFirstBallBreaksTheCourtAndLaterEntriesChangeNothing) {
    World w;
    GameObject& normal = w.createObject("normalCourt");
    normal.setActive(false);  // set-up shows it
    GameObject& broken = w.createObject("destroyedCourtLow");
    broken.setActive(false);
    auto& breaks = w.createObject("volume").addComponent<CourtDestruction>();
    breaks.normalCourt = normal;
    breaks.destroyedCourtLow = broken;
    // Set-up runs in this step, so the court has to show before any ball arrives.
    w.step(kFrame);
    EXPECT_TRUE(normal.activeSelf());

    breaks.OnTriggerEnter(tagged(w, "Player"));
    EXPECT_TRUE(normal.activeSelf()) << "only the ball breaks it";
    SphereCollider& ball = tagged(w, "Ball");
    breaks.OnTriggerEnter(ball);
    EXPECT_FALSE(normal.activeSelf());
    EXPECT_TRUE(broken.activeSelf());
    EXPECT_TRUE(breaks.destroyedActive);

    // Put back by hand: a second entry must not break it again.
    normal.setActive(true);
    // Only the two objects are put back; destroyedActive stays true, so the next entry meets a
    // volume that has already done its work.
    broken.setActive(false);
    breaks.OnTriggerEnter(ball);
    EXPECT_TRUE(normal.activeSelf());
    EXPECT_FALSE(broken.activeSelf());
}

TEST(CourtDebreeDestroy, APieceTweensTowardItsScaleForItsTimeAndIsThenRemoved) {
    // One piece grows to three times its size and the other shrinks almost to nothing, so both
    // directions of the tween are covered.
    struct Case {
        float lerpTime;
        glm::vec3 to;
    } const cases[] = {{3.0f, glm::vec3(3.0f)}, {1.2f, glm::vec3(0.05f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lerpTime);
        World w;
        GameObject& piece = w.createObject("piece");
        piece.transform().setLocalScale(glm::vec3(1.0f));
        auto& tween = piece.addComponent<CourtDebreeDestroy>();
        tween.LerpTime = c.lerpTime;
        tween.ScaleTo = c.to;
        // The piece is destroyed during the test, after which the plain reference may no longer be
        // used. The Ref turns false at that point, which is what the loop below waits for.
        Ref<GameObject> ref(piece);
        w.step(kFrame);
        EXPECT_TRUE(tween._tweenRunning);

        // Halfway the scale is halfway (one frame behind: each step writes, then counts).
        const int half = int(c.lerpTime / 2 / kFrame);
        // Starts at 1 because the step above already counts as the first.
        for (int i = 1; i < half; ++i) w.step(kFrame);
        // For the 3 s piece, half is 90 frames, of which 89 have been counted: 1 + 2 x 89 / 180 =
        // 1.989. A frame changes the scale by about 0.011, so 0.02 allows a slip of one frame but
        // not two.
        const float expected = 1.0f + (c.to.x - 1.0f) * float((half - 1) * kFrame / c.lerpTime);
        EXPECT_NEAR(piece.transform().localScale().x, expected, 0.02f);

        float last = 0;
        int frames = half;
        while (ref && frames < 1000) {
            // Read before each step, so that once the piece is gone this still holds the last
            // scale it had.
            last = ref->transform().localScale().x;
            w.step(kFrame);
            ++frames;
        }
        EXPECT_FALSE(ref) << "the piece is removed";
        EXPECT_NEAR(frames * kFrame, c.lerpTime, 3 * kFrame);
        EXPECT_NE(last, c.to.x) << "no last step onto the end scale";
        // Allows 3 % of the whole change: 0.06 for the growing piece, 0.0285 for the shrinking
        // one, which is a few frames short of the end.
        EXPECT_NEAR(last, c.to.x, std::abs(c.to.x - 1.0f) * 0.03f);
    }
}

TEST(Fatality, ThePlayerEnteringSlowsTheGameToAFifthAndNothingElseDoes) {
    World w;
    auto& slow = w.createObject("volume").addComponent<Fatality>();
    // The ball goes first, while the scale is still 1; after the player has entered, a wrong
    // reaction to it could not be told apart.
    slow.OnTriggerEnter(tagged(w, "Ball"));
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f);
    slow.OnTriggerEnter(tagged(w, "Player"));
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.2f);
    // One second of real time, which at this scale is only 0.2 s of game time.
    for (int i = 0; i < 60; ++i) w.step(kFrame);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.2f) << "nothing here restores it";
}

TEST(UnhideBandages, ShowsEveryHiddenBandageUnderTheModelAndNothingElse) {
    World w;
    GameObject& model = w.createObject("model");
    GameObject& head = w.createObject("Head", &model);
    // The holder's name also begins with "Bandage", so picking objects by that prefix alone would
    // show it too and fail the check below.
    GameObject& holder = w.createObject("Bandages", &head);
    holder.setActive(false);
    GameObject& b1 = w.createObject("Bandage01", &holder);
    b1.setActive(false);
    GameObject& b2 = w.createObject("Bandage02", &head);
    b2.setActive(false);
    GameObject& other = w.createObject("Trophy", &head);
    other.setActive(false);
    // Has the same name as a bandage in the model, so a search through the whole world instead of
    // the model's children would be caught.
    GameObject& elsewhere = w.createObject("Bandage01");
    elsewhere.setActive(false);
    model.addComponent<UnhideBandages>().ShowBandage();
    // activeSelf is the object's own switch, so this one reads as on although its parent, the
    // holder, is still off.
    EXPECT_TRUE(b1.activeSelf());
    EXPECT_TRUE(b2.activeSelf());
    EXPECT_FALSE(holder.activeSelf()) << "only the bandages themselves";
    EXPECT_FALSE(other.activeSelf());
    EXPECT_FALSE(elsewhere.activeSelf()) << "not outside the model";
}

TEST(DestroyCourt, TheDropWaitsInRealTimeThenHidesTheUpperSceneryInGameTime) {
    World w;
    // Gives each piece of scenery the visibility opposite to what the drop should leave or pass
    // through, so every switch can be seen.
    auto make = [&](const char* name, bool shown) -> GameObject& {
        GameObject& o = w.createObject(name);
        o.setActive(shown);
        return o;
    };
    GameObject& dropObj = w.createObject("_destroyCourt");
    dropObj.transform().setPosition({3, 7, -2});
    auto& drop = dropObj.addComponent<DestroyCourt>();
    // Set by hand so that the check after the first step proves set-up clears it.
    drop.ballSmatchedHard = true;
    drop.currentCourt = make("currentCourt", true);
    drop.breakedCourt = make("breakedCourt", false);
    drop.nextCourt = make("nextCourt", false);
    drop.crowd = make("crowd", true);
    drop.canvasScore = make("canvasScore", true);
    drop.pointerFollow = make("pointerFollow", true);
    drop.cameraDollyTrack = make("cameraDollyTrack", false);
    w.step(kFrame);
    EXPECT_FALSE(drop.ballSmatchedHard) << "cleared at start";

    // A queued key is seen by the next step, so each press is followed by exactly one step before
    // the checks.
    w.input().queueKeyDown('C');
    w.step(kFrame);
    EXPECT_TRUE(drop.cameraDollyTrack->activeSelf());
    EXPECT_TRUE(drop.currentCourt->activeSelf()) << "C only shows the track";

    w.input().queueKeyDown('X');
    w.step(kFrame);
    EXPECT_TRUE(drop.currentCourt->activeSelf()) << "a player's stray X does nothing";
    // From here on X is accepted; the same key press without this switch was ignored just above.
    w.input().setDevKeys(true);
    w.input().queueKeyDown('X');
    w.step(kFrame);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.3f);
    EXPECT_FALSE(drop.currentCourt->activeSelf());
    EXPECT_TRUE(drop.breakedCourt->activeSelf() && drop.nextCourt->activeSelf());
    EXPECT_FALSE(drop.canvasScore->activeSelf());

    for (int i = 0; i < 88; ++i) w.step(kFrame);  // 1.47 s of real time, 0.44 s of game time
    EXPECT_FLOAT_EQ(w.time().timeScale(), 0.3f);
    // 91 frames are 1.52 s. Had the wait been in game time, 1.5 s at a scale of 0.3 would have
    // taken 5 s, or 300 frames, so this tells the two clocks apart.
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_FLOAT_EQ(w.time().timeScale(), 1.0f) << "back after 1.5 s of real time";
    EXPECT_TRUE(drop.canvasScore->activeSelf());
    // The pointer takes the drop object's x and z and goes 48 below its height: 7 - 48 = -41.
    EXPECT_EQ(drop.pointerFollow->transform().position(), glm::vec3(3, -41, -2));
    EXPECT_EQ(drop.canvasScore->transform().position(), DestroyCourt::kCanvasScoreLow);

    // The scale is 1 again, so game time and real time now run alike. 0.75 s is 45 frames: the
    // crowd is still there after 43 and gone after 46.
    for (int i = 0; i < 43; ++i) w.step(kFrame);  // 0.72 s
    EXPECT_TRUE(drop.crowd->activeSelf());
    for (int i = 0; i < 3; ++i) w.step(kFrame);
    EXPECT_FALSE(drop.crowd->activeSelf()) << "hidden 0.75 s after the drop ends";
}
