// The big moments' payoffs: the effect holders burst real particles over the right character,
// a smash shakes the view and puts it back, and the smash callout pops in and settles.
#include <gtest/gtest.h>

#include "courtplay/KickBall.h"
#include "localization/LocalizationManager.h"
#include "match/CameraShake.h"
#include "match/EffectOnShow.h"
#include "match/GameManager.h"
#include "match/PopIn.h"
#include "platform/ParticleSystem.h"
#include "platform/World.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

namespace {

// Live particles of a holder's effects, and how far their mean is from `at` across the court.
int liveParticles(GameObject& holder, glm::vec3 at, float& apart) {
    // The holder must carry an EffectOnShow; its effects are pooled, so the count and the mean
    // cover all of them together.
    int n = 0;
    glm::vec3 sum{0};
    for (const Ref<ParticleSystem>& e : holder.getComponent<EffectOnShow>()->effects)
        for (const auto& p : e->particles()) {
            sum += p.position;
            ++n;
        }
    // Compares x and z only, since particles rise and fall. Two at x 1 and 3 with z 0 have their
    // mean at (2, 0), which is 0 apart from a character at (2, 5, 0). With no particles the huge
    // value makes a nearness check fail rather than pass on nothing.
    apart = n ? glm::distance(glm::vec2(sum.x / n, sum.z / n), glm::vec2(at.x, at.z)) : 1e9f;
    return n;
}

}  // namespace

TEST(Payoffs, EveryEffectHolderBurstsParticlesOverItsCharacter) {
    struct Case {
        const char* holder;
        bool overPlayer;
    } cases[] = {{"winEffects", true},
                 {"winMatchPanelConfeti", true},
                 {"looseEffects", false},
                 {"looseEffectsCOnfete", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        // A new game for each holder, so particles of one case cannot be counted in the next.
        GameBoot g;
        ASSERT_TRUE(g.click("StartGame"));
        GameObject* holder = g.world.findIncludingInactive(c.holder);
        ASSERT_TRUE(holder);
        float apart = 0;
        // The place passed here does not matter, as only the count is checked.
        EXPECT_EQ(liveParticles(*holder, {}, apart), 0) << "nothing before the moment";
        GameManager* gm = g.gm();
        const glm::vec3 who = c.overPlayer
                                  ? gm->PlayerAnim->transform().position()
                                  : gm->enemyKickBallScript->EnemyAnim->transform().position();
        // Showing the holder is the trigger, so the burst is tested without playing a match up to
        // its moment.
        holder->setActive(true);
        g.wait(0.3);
        EXPECT_GT(liveParticles(*holder, who, apart), 20);
        EXPECT_LT(apart, 2.0f);
    }
}

TEST(Payoffs, ASmashShakesTheViewAndPutsItBack) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    GameObject& view = *g.gm()->mainCamera.get();
    g.frames(1);
    // The resting place is taken before the hit, as both later checks measure from it.
    const glm::vec3 rest = view.transform().position();
    g.gm()->SmatchHitEffect();
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        g.frames(1);
        // Keeps the largest offset, because a shake swings back through the resting place and a
        // single frame could catch it there.
        furthest = std::max(furthest, glm::distance(view.transform().position(), rest));
    }
    EXPECT_GT(furthest, 0.05f);
    // The shake's full length plus a margin, on top of the ten frames already run.
    g.wait(CameraShake::kSeconds + 0.2);
    // The tight tolerance shows that the shake leaves no drift behind for later ones to add to.
    EXPECT_NEAR(glm::distance(view.transform().position(), rest), 0.0f, 1e-4f);
}

TEST(Payoffs, TheSmashCalloutPopsPastItsSizeAndSettles) {
    GameBoot g;
    GameObject* callout = g.world.findIncludingInactive("smashEmoji");
    ASSERT_TRUE(callout);
    auto* pop = callout->getComponent<PopIn>();
    ASSERT_TRUE(pop);
    callout->setActive(true);
    // Read before a frame has run, so the small size must be set by the activation itself;
    // otherwise the callout could flash at full size first.
    EXPECT_LT(pop->scale(), 0.5f) << "starts small";
    float biggest = 0;
    for (int i = 0; i < 12; ++i) {
        g.frames(1);
        // The peak falls somewhere within these frames, so the maximum is kept rather than one
        // chosen frame.
        biggest = std::max(biggest, pop->scale());
    }
    EXPECT_GT(biggest, 1.15f) << "overshoots";
    g.wait(0.5);
    EXPECT_NEAR(pop->scale(), 1.0f, 0.05f);
    // Ties the reported scale to the one really applied to the object.
    EXPECT_NEAR(callout->transform().localScale().x, pop->scale(), 1e-6f);
}

TEST(Screens, TheScreensAroundTheRallyHaveTitlesAndTheirControls) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    GameManager* gm = g.gm();
    struct Case {
        const char* panel;
        const char* title;
        const char* text;
    } cases[] = {{"lostScreen", "lostTitle", "You lost"},
                 {"dificultyPanel", "dificultyTitle", "Level"},
                 {"PausePanel", "pauseTitle", "Paused"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        GameObject* panel = g.world.findIncludingInactive(c.panel);
        ASSERT_TRUE(panel);
        panel->setActive(true);
        // Gives the panel a frame to fill in its title after being shown.
        g.frames(1);
        // The expected title comes from the localization table, so the check does not depend on
        // the language in use.
        EXPECT_EQ(g.text(c.title), LocalizationManager::Instance()->GetText(c.text));
        // Hidden again so that the next panel is checked by itself.
        panel->setActive(false);
    }
    // The extra life plays a video, and says so.
    Transform* mark = gm->extraLifeButoon->transform().find("videoMark");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->gameObject().activeSelf());
    // The level card closes without a pick.
    gm->LoadDificultyPanel();
    ASSERT_TRUE(g.click("closeDificultyPanel"));
    EXPECT_FALSE(gm->dificultyPanel->activeSelf());
}
