// The player's model between matches is the one the match shows: the same skin, and on the
// custom model the same hat and glasses.
#include <gtest/gtest.h>

#include <string>

#include "courtplay/PlayerStuff.h"
#include "match/store/PrefKeys.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"
#include "tournament/TournamentWorld.h"

using namespace zg;
using zg::test::TournamentWorld;

namespace {

std::string childrenOf(const Ref<GameObject>& anchor) {
    std::string names;
    if (GameObject* a = anchor.get())
        for (Transform* c : a->transform().children())
            if (c->gameObject().activeSelf()) names += c->gameObject().name() + ";";
    return names.empty() ? "<none>" : names;
}

// What a player tells models apart by: the shirt's colour, the hat and the glasses.
std::string lookOf(World& w) {
    GameObject* model = w.find("PlayerAnim");
    if (!model) return "<no PlayerAnim>";
    auto* stuff = model->getComponent<PlayerStuff>();
    Transform* torso = model->transform().find("Armature/Hips/Torso");
    MeshRenderer* shirt = torso ? torso->gameObject().getComponent<MeshRenderer>() : nullptr;
    // Neither failure text starts with "shirt", which is how the test tells a real look from a
    // failed lookup.
    if (!stuff || !shirt) return "<not a character model>";
    const glm::vec4 c = shirt->color;
    // std::to_string keeps six decimals, so shirt colours count as equal when they agree to that
    // precision.
    return "shirt " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           " hat " + childrenOf(stuff->hatsParent) + " glasses " + childrenOf(stuff->glassesParent);
}

}  // namespace

TEST(PlayerLook, TheLadderTrophyRoomAndRevealShowThePlayerAsTheMatchDressesThem) {
    struct Case {
        const char* what;
        int skin, custom, hat, glasses;
    } cases[] = {
        {"a fresh start: the custom model in its cap", 0, 0, 0, 0},
        {"another custom model, hat and glasses", 0, 1, 2, 3},
        {"a stored hat past the list wears the first", 0, 0, 99, 1},
        {"a shop skin wears no accessories", 4, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TournamentWorld t;
        prefs::set(prefs::currentCharaterSkin, c.skin);
        prefs::set(prefs::currentCustomCharacterSkin, c.custom);
        prefs::set(prefs::currentCustomHat, c.hat);
        prefs::set(prefs::currentCustomGlasses, c.glasses);
        // The look keys have to be stored before this, since the scene is built from them.
        t.open(0);
        const std::string inMatch = lookOf(t.world);
        // Without this prefix check, the same failure text in every scene would pass as a match.
        ASSERT_EQ(inMatch.rfind("shirt", 0), 0u) << inMatch;
        EXPECT_EQ(inMatch.find("hat <none>") == std::string::npos, c.skin == 0) << inMatch;

        prefs::set(prefs::playerTournamentPosition, 2);
        prefs::set(prefs::totalEnemiesToDefeat, 1);
        // Ladder, trophy room, then reveal, opened in the same world with the look keys unchanged.
        for (int scene : {1, 4, 2}) {
            SCOPED_TRACE(scene);
            t.open(scene);
            EXPECT_EQ(lookOf(t.world), inMatch);
        }
    }
}
