// The roster the match scene holds: a hundred opponents, each with its own model and name, the
// named rivals in their places, and looks that grow fiercer up the ladder without touching the
// colliders the balance is tuned with.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "courtplay/PlayerStuff.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/MeshRenderer.h"
#include "platform/SphereCollider.h"
#include "scenes/CharacterModelKit.h"
#include "scenes/CharacterModels.h"
#include "scenes/CharacterTuning.h"
#include "support/GameBoot.h"
#include "tournament/TornamentRoaster.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Searches depth first, testing a child before its descendants, and returns the first match or
// nullptr; the root's own name is not compared. Hidden children are found as well, which the
// bandage checks depend on. Staying under one root keeps the result within the model being
// examined.
GameObject* findUnder(GameObject& root, std::string_view name) {
    for (Transform* c : root.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (GameObject* d = findUnder(c->gameObject(), name)) return d;
    }
    return nullptr;
}

}  // namespace

TEST(TornamentRoaster, AHundredOpponentsEachWithAModelAndANameOfItsOwn) {
    GameBoot g;
    TornamentRoaster* roster = g.gm()->tournamentRoaster.get();
    ASSERT_TRUE(roster);
    // Fatal on a mismatch, because the fixed indices below and the look table are read on the
    // strength of this size.
    ASSERT_EQ(roster->tournamentModels.size(), 100u);
    EXPECT_EQ(roster->tournamentModels[13].enemyName, "Smash");
    EXPECT_EQ(roster->tournamentModels[33].enemyName, "Zanthemia");
    EXPECT_EQ(roster->tournamentModels[57].enemyName, "Thunder");

    std::set<std::string> names;
    std::set<std::tuple<float, float, float>> shirts;
    // Below zero means not measured yet: the first model sets the radius that the others are
    // compared with.
    float smashRadius = -1;
    for (size_t i = 0; i < roster->tournamentModels.size(); ++i) {
        SCOPED_TRACE(i);
        const TornamentSpace& entry = roster->tournamentModels[i];
        EXPECT_FALSE(entry.enemyName.empty());
        names.insert(entry.enemyName);
        ASSERT_TRUE(entry.enemyModel);
        // Models are built one at a time and destroyed at the end of each pass, so a hundred of
        // them never stand in the world together.
        GameObject& model = g.world.instantiate(entry.enemyModel);
        auto* stuff = model.getComponent<PlayerStuff>();
        ASSERT_TRUE(stuff) << "every template carries PlayerStuff";
        EXPECT_TRUE(stuff->playerAnimator && stuff->jumpParticle && stuff->SmashBallTrigger);
        for (const char* b : {"Bandage01", "Bandage02"}) {
            GameObject* bandage = findUnder(model, b);
            ASSERT_TRUE(bandage) << b;
            EXPECT_FALSE(bandage->activeSelf()) << b << " is hidden until a smash";
        }
        // The look is meshes only: the one collider is the smash volume, the same for all.
        const auto colliders = model.getComponentsInChildren<Collider>(true);
        ASSERT_EQ(colliders.size(), 1u);
        auto* sphere = dynamic_cast<SphereCollider*>(colliders[0]);
        ASSERT_TRUE(sphere);
        if (smashRadius < 0) smashRadius = sphere->radius();
        EXPECT_FLOAT_EQ(sphere->radius(), smashRadius);
        // A scaled root would scale the smash volume along with the looks, so a bigger opponent
        // has to get its size from its meshes.
        EXPECT_EQ(model.transform().localScale(), glm::vec3(1.0f));
        const glm::vec4 shirt = tuning::kOpponentLooks[i].shirt;
        // Stored as a tuple because std::set needs an ordering, which glm vectors do not provide.
        // Alpha is left out, so shirts that differ only in it count as the same.
        shirts.insert({shirt.r, shirt.g, shirt.b});
        g.world.destroy(model);
    }
    EXPECT_EQ(names.size(), 100u) << "no two opponents share a name";
    // The two sides read apart at a glance: no opponent wears a shirt close to the player's.
    for (const tuning::CharacterLook& look : tuning::kOpponentLooks)
        EXPECT_GE(CharacterModelKit::colourDistance(look.shirt, tuning::kPlayerLook.shirt),
                  CharacterModelKit::kMinSideContrast)
            << look.name;
    EXPECT_EQ(shirts.size(), 100u) << "no two opponents share a shirt";
}

TEST(TornamentRoaster, OpponentsUpTheLadderLookBiggerAndMoreGearedUp) {
    // Measures twenty neighbouring entries: the mean of bulk times tall, the total of gear bits
    // and the total of mesh renderers. Entries 0 to 19 are compared with 80 to 99, so single
    // opponents may break the trend as long as the group follows it.
    auto tierOf = [](int from) {
        float bulk = 0;
        int gear = 0, meshes = 0;
        // A bare world is enough here, since the models are built straight from their looks; it
        // goes away with everything in it when the lambda returns.
        World w;
        for (int i = from; i < from + 20; ++i) {
            const tuning::CharacterLook& l = tuning::kOpponentLooks[size_t(i)];
            bulk += l.bulk * l.tall;
            // Each set bit is one piece of gear: a mask of binary 1011 adds 3.
            gear += __builtin_popcount(l.gear);
            GameObject& model = w.instantiate(
                [&](World& ww) -> GameObject& { return CharacterModels::opponent(ww, l); });
            meshes += int(model.getComponentsInChildren<MeshRenderer>(true).size());
        }
        return std::tuple{bulk / 20, gear, meshes};
    };
    const auto [bottomBulk, bottomGear, bottomMeshes] = tierOf(0);
    const auto [topBulk, topGear, topMeshes] = tierOf(80);
    EXPECT_GT(topBulk, bottomBulk * 1.3f);
    // A strict doubling: if the bottom twenty carry 10 pieces between them, the top twenty need at
    // least 21.
    EXPECT_GT(topGear, bottomGear * 2);
    EXPECT_GT(topMeshes, bottomMeshes);
}
