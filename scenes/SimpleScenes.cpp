#include "scenes/SimpleScenes.h"

#include "localization/LocalizationBuilder.h"

#include "match/LoadNewSceneAfterDoubleReward.h"
#include "match/LoadScene.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/LadderStandIn.h"
#include "scenes/UiKit.h"

namespace zg {

void SimpleScenes::buildLadder(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "LadderCanvas");
    ui::staticLabel(w, canvas, "ladderText", "Next opponent");
    w.createObject("LadderStandIn").addComponent<LadderStandIn>();
}

void SimpleScenes::buildReload(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "ReloadCanvas");
    auto& loader = canvas.addComponent<LoadScene>();
    Ref<LoadScene> ref(loader);
    ui::button(w, canvas, "InstantReload", "Play", [ref] {
        if (LoadScene* l = ref.get()) l->InstantReload();
    });
    ui::button(w, canvas, "Reload", "Again", [ref] {
        if (LoadScene* l = ref.get()) l->Reload();
    }, {0, -120});
}

void SimpleScenes::buildDoubleReward(World& w) {
    ensureLocalizationManager(w);
    GameObject& canvas = ui::rootCanvas(w, "DoubleRewardCanvas");
    Text& amount = ui::label(w, canvas, "dollarAmount", "$ 0");
    auto& next = canvas.addComponent<LoadNewSceneAfterDoubleReward>();
    next.sceneID = 1;
    next.dollarAmount = amount;
}

}  // namespace zg
