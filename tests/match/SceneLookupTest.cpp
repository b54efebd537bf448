// Builders look up objects an earlier step made; a wrong name must fail the scene load with a
// line naming the object, never read through a null pointer.
#include <gtest/gtest.h>

#include <functional>

#include "platform/SceneManager.h"
#include "platform/World.h"
#include "scenes/CourtKit.h"
#include "support/LogCapture.h"

using namespace zg;

TEST(SceneLookup, AMissingObjectOrChildFailsTheLoadNamingIt) {
    struct Case {
        const char* what;
        std::function<void(World&)> lookUp;
        const char* line;
    };
    // Each expected line quotes the name that was asked for; the child case also names the object
    // it was searched under.
    const Case cases[] = {
        {"object", [](World& w) { kit::required(w, "RotateBak"); }, "no object \"RotateBak\""},
        {"child",
         [](World& w) { kit::requiredChild(w.createObject("enemyObject"), "parentEnemy/Hips"); },
         "no \"parentEnemy/Hips\" under \"enemyObject\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // Set only if the lookup returns, so false at the end shows the builder stopped at the
        // failed lookup.
        bool after = false;
        w.scenes().registerScene(0, "broken", [&](World& world) {
            c.lookUp(world);
            after = true;
        });
        test::LogCapture log;
        w.scenes().loadScene(0);
        w.step(1.0f / 60);
        // The first captured line goes into the failure message; the empty check keeps a silent
        // load from indexing an empty list.
        EXPECT_TRUE(log.contains(c.line)) << (log.lines.empty() ? "" : log.lines[0]);
        EXPECT_FALSE(after);
    }
}

TEST(SceneLookup, FindsInactiveObjectsAndNestedChildren) {
    World w;
    GameObject& zone = w.createObject("RotateBack");
    zone.setActive(false);
    GameObject& body = w.createObject("enemyObject");
    GameObject& parent = w.createObject("parentEnemyPlayer", &body);
    GameObject& hips = w.createObject("Hips", &parent);
    EXPECT_EQ(&kit::required(w, "RotateBack"), &zone);
    // The path is relative to the object passed in, one name a level. Comparing addresses proves
    // it is this very object, not a namesake.
    EXPECT_EQ(&kit::requiredChild(body, "parentEnemyPlayer/Hips").gameObject(), &hips);
}
