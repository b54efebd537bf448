/*
 * Lays out the double-reward canvas with one dollar label and hands that label, with scene index
 * 1, to the component that carries the scene on from there.
 */
#include "scenes/SimpleScenes.h"

#include "localization/LocalizationBuilder.h"

#include "match/LoadNewSceneAfterDoubleReward.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/UiKit.h"

namespace zg {

void SimpleScenes::buildDoubleReward(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "DoubleRewardCanvas");
    Text& amount = ui::label(w, canvas, "dollarAmount", "$ 0");
    auto& next = canvas.addComponent<LoadNewSceneAfterDoubleReward>();
    next.sceneID = 1;
    next.dollarAmount = amount;
}

}  // namespace zg
