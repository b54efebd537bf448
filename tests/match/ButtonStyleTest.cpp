// One button look everywhere: the consent panel's buttons, its corner entry and the match
// screen's controls all wear the same rounded face in the game's blue, each shape made for its
// own size (a shape stretched from another size bends its corners).
#include <gtest/gtest.h>

#include <string_view>

#include "platform/ButtonStyle.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "support/GameBoot.h"

using namespace zg;
using zg::test::GameBoot;

TEST(ButtonStyle, ConsentAndMatchButtonsWearTheOneRoundedFace) {
    GameBoot g;
    for (const char* name : {"ClickedPlay", "ClickedMoreInfoFirstWindow", "ClickOnSave",
                             "ClickIUnderstand", "ClickedPrivacyPolicy", "ClickOnSettings",
                             "StartGame", "pauseButton", "settingsButton", "closeDificultyPanel"}) {
        GameObject* o = g.world.findIncludingInactive(name);
        ASSERT_NE(o, nullptr) << name;
        const Image* face = o->getComponent<Image>();
        ASSERT_NE(face, nullptr) << name;
        const Rect r = RectTransform::of(*o).rect();
        const glm::vec2 size{r.width, r.height};
        EXPECT_EQ(face->sprite,
                  buttonstyle::roundedBox(static_cast<int>(size.x), static_cast<int>(size.y),
                                          buttonstyle::kRadius))
            << name << " " << size.x << " x " << size.y;
        if (std::string_view(name) != "ClickedPlay") {  // greyed until the age is confirmed
            EXPECT_EQ(face->color, buttonstyle::kFace) << name;
        }
    }
}
