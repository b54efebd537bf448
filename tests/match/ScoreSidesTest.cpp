// The score display's sides: each chip in its character's shirt colour, the opponent's name on
// its side, and the whole display fading while the ball is behind it so the ball is never lost.
#include <gtest/gtest.h>

#include "courtplay/KickBall.h"
#include "match/GameManager.h"
#include "match/ScoreSides.h"
#include "platform/Camera.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "platform/Text.h"
#include "scenes/CharacterTuning.h"
#include "scenes/MatchTuning.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

TEST(ScoreSides, EachSideInItsCharactersColourWithTheOpponentsName) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    g.frames(2);
    auto* sides = g.world.find("canvasScore")->getComponent<ScoreSides>();
    ASSERT_TRUE(sides);
    EXPECT_EQ(glm::vec3(sides->playerChip->color), glm::vec3(tuning::kPlayerLook.shirt));
    EXPECT_EQ(glm::vec3(sides->enemyChip->color), glm::vec3(tuning::kOpponentLooks[0].shirt));
    EXPECT_EQ(sides->enemyName->text, tuning::kOpponentLooks[0].name);
    // Scores still go to the labels the match writes.
    g.gm()->IncreaseScore(1);
    EXPECT_EQ(sides->playerScore->text, "1");
    EXPECT_EQ(g.gm()->textMeshPlayerScore.get(), sides->playerScore.get());
}

TEST(ScoreSides, TheDisplayFadesWhileTheBallIsBehindIt) {
    GameBoot g;
    ASSERT_TRUE(g.click("StartGame"));
    GameObject& panel = *g.world.find("canvasScore");
    auto* sides = panel.getComponent<ScoreSides>();
    GameObject& ball = *g.gm()->ballObject.get();
    const Camera& cam = *Camera::allCameras(g.world).back();
    const glm::vec3 start = ball.transform().position();
    g.frames(2);
    EXPECT_FALSE(sides->ballBehindBoard());
    EXPECT_FLOAT_EQ(panel.getComponent<CanvasGroup>()->alpha, 1.0f);

    // High over the court, where the display's middle is on the screen.
    const glm::vec2 boardCentre{640, 360 + tuning::kScoreBoardAt.y};
    ball.transform().setPosition(cam.screenToWorldPoint({boardCentre.x, boardCentre.y, 25}));
    g.wait(0.3);
    EXPECT_TRUE(sides->ballBehindBoard());
    EXPECT_NEAR(panel.getComponent<CanvasGroup>()->alpha, ScoreSides::kCoveredAlpha, 1e-4f);

    ball.transform().setPosition(start);
    g.wait(0.3);
    EXPECT_FLOAT_EQ(panel.getComponent<CanvasGroup>()->alpha, 1.0f) << "back once it has passed";
}

TEST(RoundCard, TakesTheColourOfTheSideThatWonThePoint) {
    struct Case {
        int side;
        glm::vec4 shirt;
    } cases[] = {{1, tuning::kPlayerLook.shirt}, {0, tuning::kOpponentLooks[0].shirt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        GameBoot g;
        ASSERT_TRUE(g.click("StartGame"));
        g.gm()->IncreaseScore(c.side);
        GameObject* card = g.world.find("roundCard");
        ASSERT_TRUE(card);
        const glm::vec3 tint(card->getComponent<Image>()->color);
        const glm::vec3 shirt(c.shirt);
        // The shirt's hue, darkened.
        EXPECT_NEAR(glm::dot(glm::normalize(tint), glm::normalize(shirt)), 1.0f, 1e-4f);
        EXPECT_LT(tint.r + tint.g + tint.b, shirt.r + shirt.g + shirt.b);
    }
}
