// Parts of the match scene that most points never show are made when first needed: the broken
// court and the lower floor at the first drop, the second characters and the alternative crowd
// only for a load whose keys show them. Made late, each is made once, at its place, in the state
// the scene gives it, and works as it does when made with the scene.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "courtplay/DestroyCourt.h"
#include "match/GameManager.h"
#include "platform/Rigidbody.h"
#include "platform/bullet/BulletPhysics.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

void bullet(World& w) { w.addSystem<BulletPhysics>(); }

GameObject* anyNamed(World& w, std::string_view name) { return w.findIncludingInactive(name); }

// A subtree as the scene leaves it: every object's path and activity and its components (type
// and switch), in child order; with `places`, each object's world place too.
std::vector<std::string> snapshot(const GameObject& root, bool places) {
    std::vector<std::string> out;
    auto walk = [&](auto& self, const Transform& t, const std::string& path) -> void {
        const GameObject& o = t.gameObject();
        std::string line = path + (o.activeSelf() ? " on" : " off");
        if (places) {
            const glm::vec3 p = t.position();
            line +=
                " " + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
        }
        for (const auto& c : o.components())
            line += std::string(" ") + typeid(*c).name() + (c->enabled() ? "+" : "-");
        out.push_back(line);
        for (const Transform* child : t.children())
            self(self, *child, path + "/" + child->gameObject().name());
    };
    walk(walk, root.transform(), root.name());
    return out;
}

// Loads the match scene again with keys set before its build, or after the build and before the
// scene starts (`late`), when only the controller's start can still make what they show.
class Reloader {
public:
    explicit Reloader(GameBoot& g) : g_(g) {
        g.world.scenes().addLoadedListener([this](int) {
            for (auto [k, v] : late_) g_.prefs.store.setInt(k, v);
            late_.clear();
        });
    }
    void operator()(std::initializer_list<std::pair<const char*, int>> keys, bool late = false) {
        if (late)
            late_.assign(keys.begin(), keys.end());
        else
            for (auto [k, v] : keys) g_.prefs.store.setInt(k, v);
        g_.world.scenes().loadScene(0);
        g_.frames(2);
    }

private:
    GameBoot& g_;
    std::vector<std::pair<const char*, int>> late_;
};

}  // namespace

TEST(PartsMadeOnNeed, TheFirstDropMakesTheBrokenAndLowerFloorsOnceAndTheDropPlaysAsBefore) {
    GameBoot g(bullet);
    for (const char* part : {"breakedCourt", "nextCourt", "netsCrumbleDown", "LoosePiece1"})
        EXPECT_EQ(g.count(part), 0) << part << " waits for a drop";
    ASSERT_TRUE(g.click("StartGame"));
    g.wait(0.2);
    g.world.input().setDevKeys(true);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    for (const char* part : {"breakedCourt", "nextCourt", "netsCrumbleDown", "cellingCollider"})
        EXPECT_EQ(g.count(part), 1) << part;
    EXPECT_TRUE(g.active("breakedCourt") && g.active("nextCourt"));
    EXPECT_TRUE(g.active("netsCrumbleDown"));
    EXPECT_FALSE(g.active("cellingCollider")) << "the lid stays open until the ball comes down";
    DestroyCourt* drop = g.gm()->_destroyCourt.get();
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->netsCrumbleDown.get(), anyNamed(g.world, "netsCrumbleDown"));
    EXPECT_EQ(drop->netsCrumbleDown->transform().parent(), &drop->breakedCourt->transform());

    // The loose pieces are flung off by their own bodies, which joined the physics scene with
    // the drop.
    g.frames(3);
    GameObject* piece = g.world.find("LoosePiece1");
    ASSERT_TRUE(piece);
    EXPECT_GT(glm::length(piece->getComponent<Rigidbody>()->velocity()), 10.0f);

    // A second drop reuses the same floors; the upper scenery still goes after it.
    g.wait(2.0);
    g.world.input().queueKeyDown('X');
    g.frames(1);
    EXPECT_EQ(g.count("breakedCourt"), 1);
    EXPECT_EQ(g.count("nextCourt"), 1);
    g.wait(3.0);
    EXPECT_FALSE(g.active("netsCrumbleDown")) << "hidden with the upper scenery";
    EXPECT_FALSE(g.active("crowd"));

    // The next point's scene is whole again and waits for its own drop.
    g.world.scenes().loadScene(0);
    g.frames(2);
    EXPECT_EQ(g.count("breakedCourt"), 0);
    EXPECT_TRUE(g.active("currentCourt"));
    ASSERT_TRUE(g.gm()->_destroyCourt);
    EXPECT_TRUE(g.gm()->_destroyCourt->buildDropCourts);
}

// A load whose keys show neither variant makes no second character; one whose keys were set
// after the build (before the start) gets them from the controller's start, the same as a load
// that made them with the scene, only a frame later (made during the start pass, they start in
// the next one): the same parts in the same states, the rigs on the same paths.
TEST(PartsMadeOnNeed, SecondCharactersComeWithTheirKeysEvenWhenSetAfterTheBuild) {
    GameBoot g(bullet);
    Reloader reload(g);
    EXPECT_EQ(g.count("player2v2rb"), 0);
    EXPECT_EQ(g.count("enemyParentObject2"), 0);

    struct Case {
        const char* key;
        int toDefeat;
        bool player2;
    } const cases[] = {{"2v2", 3, true}, {"2v1", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<std::string> early[2], late[2];
        glm::vec3 rigAt[2][2];
        for (bool lateKeys : {false, true}) {
            reload({{"2v2", 0}, {"2v1", 0}});
            ASSERT_EQ(g.count("enemy2v2rb"), 0);
            reload({{c.key, 1},
                    {"playerTournamentPosition", c.toDefeat + 1},
                    {"totalEnemiesToDefeat", c.toDefeat}},
                   lateKeys);
            EXPECT_EQ(g.count("player2v2rb"), 1);
            EXPECT_EQ(g.count("enemy2v2rb"), 1);
            EXPECT_EQ(g.active("player2v2rb"), c.player2);
            ASSERT_TRUE(g.active("enemy2v2rb"));
            EXPECT_EQ(g.gm()->enemy2v2rb->constraints(), RigidbodyConstraints::FreezeRotation);
            if (lateKeys) g.frames(1);
            GameObject* rigs[] = {anyNamed(g.world, "player2v2rb"),
                                  anyNamed(g.world, "enemyParentObject2")};
            for (int i = 0; i < 2; ++i) {
                (lateKeys ? late : early)[i] = snapshot(*rigs[i], false);
                rigAt[lateKeys][i] = rigs[i]->transform().position();
            }
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(late[i], early[i]);
            EXPECT_EQ(rigAt[1][i], rigAt[0][i]);
        }
    }
    // Both keys off again: the next load has none.
    reload({{"2v2", 0}, {"2v1", 0}});
    EXPECT_EQ(g.count("player2v2rb"), 0);
    EXPECT_FALSE(g.gm()->player2v2rb);
}

TEST(PartsMadeOnNeed, TheAlternativeCrowdStandsLastUnderTheCrowdWhenItsKeyShowsIt) {
    GameBoot g(bullet);
    Reloader reload(g);
    EXPECT_EQ(g.count("crowdInBackground1ABTEST"), 0);
    EXPECT_TRUE(g.active("crowdInBackground1"));

    std::vector<std::string> made[2];
    for (bool lateKeys : {false, true}) {
        reload({{"realisticCrowd", 0}});
        ASSERT_EQ(g.count("crowdInBackground1ABTEST"), 0);
        reload({{"realisticCrowd", 1}}, lateKeys);
        EXPECT_EQ(g.count("crowdInBackground1ABTEST"), 1);
        EXPECT_TRUE(g.active("crowdInBackground1ABTEST"));
        EXPECT_FALSE(g.active("crowdInBackground1"));
        EXPECT_FALSE(g.active("crowdInBackground2"));
        GameObject* crowd = g.world.find("crowd");
        ASSERT_TRUE(crowd);
        made[lateKeys] = snapshot(*crowd, true);
        EXPECT_EQ(g.gm()->crowdInBackground1ABTEST->transform().parent(), &crowd->transform());
    }
    EXPECT_EQ(made[1], made[0]);
}
