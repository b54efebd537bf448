/*
 * Drives 2D trigger events through a World that has BulletPhysics added and is stepped at 60
 * frames a second. The fixture builds named rectangles, and Recorder2D logs which other object was
 * entered or left. The tests then move, scale or switch off colliders and compare the log, so a
 * repeated event fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/World.h"
#include "platform/bullet/BulletPhysics.h"

using namespace zg;

namespace {

struct Recorder2D : Component {
    std::vector<std::string> log;
    int stays = 0;
    void OnTriggerEnter2D(Collider2D& o) override {
        log.push_back("Enter:" + o.gameObject().name());
    }
    // Only counted, since the number of stays depends on how many frames the overlap lasts.
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& o) override { log.push_back("Exit:" + o.gameObject().name()); }
};

struct Overlap2DTest : ::testing::Test {
    World world;
    Overlap2DTest() { world.addSystem<BulletPhysics>(); }
    GameObject& rect(const std::string& name, glm::vec2 pos, glm::vec2 size, bool trigger) {
        auto& o = world.createObject(name);
        o.transform().setPosition({pos, 0});
        auto& c = o.addComponent<BoxCollider2D>();
        c.setSize(size);
        c.setIsTrigger(trigger);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
};

}  // namespace

TEST_F(Overlap2DTest, EnterStayExitOnOverlapInScreenUnits) {
    auto& marker = rect("marker", {0, 0}, {100, 100}, true);
    auto& rec = marker.addComponent<Recorder2D>();
    auto& item = rect("item", {200, 0}, {50, 50}, false);
    auto& itemRec = item.addComponent<Recorder2D>();
    // The item spans 175..225, well clear of the marker's -50..50.
    frames(3);
    EXPECT_TRUE(rec.log.empty());
    item.transform().setPosition({70, 0, 0});  // edges 45..95 meet -50..50
    frames(3);
    EXPECT_EQ(rec.log, std::vector<std::string>{"Enter:item"});
    // One trigger in the pair is enough for both sides to be told, so the solid item hears of the
    // marker too.
    EXPECT_EQ(itemRec.log, std::vector<std::string>{"Enter:marker"});
    EXPECT_GT(rec.stays, 0);
    item.transform().setPosition({76, 0, 0});  // 51..101: apart
    frames(2);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Enter:item", "Exit:item"}));
}

TEST_F(Overlap2DTest, ScaleAndOffsetMoveTheRectangle) {
    auto& parent = world.createObject("canvas");
    parent.transform().setLocalScale({2, 2, 1});
    auto& marker = rect("marker", {0, 0}, {10, 10}, true);
    // With false the parent's scale acts on the marker: offset 20 becomes 40 and half width 5
    // becomes 10, hence 30..50.
    marker.transform().setParent(&parent.transform(), false);
    marker.getComponent<BoxCollider2D>()->setOffset({20, 0});  // scaled: 30..50
    auto& rec = marker.addComponent<Recorder2D>();
    auto& item = rect("item", {31, 0}, {2, 2}, false);  // 30..32 meets 30..50
    frames(2);
    EXPECT_EQ(rec.log, std::vector<std::string>{"Enter:item"});
    // 19..21 would still meet the unscaled rectangle at 15..25, so the exit shows that the scale
    // counts.
    item.transform().setPosition({20, 0, 0});
    frames(2);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Enter:item", "Exit:item"}));
}

TEST_F(Overlap2DTest, TwoSolidRectanglesReportNothingAndSwitchingOffExits) {
    auto& a = rect("a", {0, 0}, {10, 10}, false);
    auto& recA = a.addComponent<Recorder2D>();
    // b overlaps a as well, but neither is a trigger, so a's log names only t.
    rect("b", {1, 0}, {10, 10}, false);
    auto& t = rect("t", {2, 0}, {10, 10}, true);
    frames(2);
    EXPECT_EQ(recA.log, std::vector<std::string>{"Enter:t"});
    t.getComponent<Collider2D>()->setEnabled(false);
    // No frame has run since the switch: the exit is delivered during setEnabled itself. The
    // frames that follow must not report it again.
    EXPECT_EQ(recA.log, (std::vector<std::string>{"Enter:t", "Exit:t"}));
    frames(2);
    EXPECT_EQ(recA.log.size(), 2u);
}
