#include "scenes/TournamentModels.h"

#include <glm/gtc/quaternion.hpp>

#include "match/store/PrefKeys.h"
#include "platform/MathUtil.h"
#include "platform/Transform.h"
#include "scenes/CharacterModels.h"
#include "scenes/CharacterTuning.h"
#include "scenes/ShopCatalogue.h"
#include "shop/ShopManager.h"

namespace zg {

void StandUpright::LateUpdate() {
    Transform* armature = transform().find("Armature");
    if (!armature) return;
    const glm::vec3 s = transform().localScale();
    const glm::vec3 sign{s.x < 0 ? -1.0f : 1.0f, s.y < 0 ? -1.0f : 1.0f, s.z < 0 ? -1.0f : 1.0f};
    // root R * D * armature (D Q D) * D = R Q: the armature's mirror cancels the root's.
    const glm::quat q = glm::inverse(transform().localRotation()) * math::euler(0, yaw, 0);
    const glm::mat3 d(glm::vec3(sign.x, 0, 0), glm::vec3(0, sign.y, 0), glm::vec3(0, 0, sign.z));
    armature->setLocalRotation(glm::quat_cast(d * glm::mat3_cast(q) * d));
    armature->setLocalScale(sign);
}

namespace {

ObjectTemplate upright(ObjectTemplate base, float yaw) {
    return [base = std::move(base), yaw](World& w) -> GameObject& {
        GameObject& model = base(w);
        model.addComponent<StandUpright>().yaw = yaw;
        return model;
    };
}

}  // namespace

// One model per shop skin, in the shop's order and dressed as the match dresses the player, so
// the stored "currentCharaterSkin" shows what the player wears in the match: skin 0 is the
// chosen custom model with its hat and glasses.
std::vector<ObjectTemplate> TournamentModels::playerSkins(float yaw) {
    std::vector<ShopSkinsInfo> skins = catalogue::skins();
    std::vector<ObjectTemplate> out;
    out.reserve(skins.size());
    for (size_t i = 0; i < skins.size(); ++i) {
        ObjectTemplate model = skins[i].playerModel;
        if (i == 0)
            model = [](World& w) -> GameObject& {
                const std::vector<CustomSkinInfo> customs = catalogue::customModels();
                const int stored = prefs::get(prefs::currentCustomCharacterSkin);
                const size_t c = stored >= 0 && static_cast<size_t>(stored) < customs.size()
                                     ? static_cast<size_t>(stored)
                                     : 0;
                GameObject& m = customs[c].playerModel(w);
                ShopManager::wearStoredAccessories(w, m, catalogue::hats(), catalogue::glasses());
                return m;
            };
        out.push_back(upright(std::move(model), yaw));
    }
    return out;
}

std::vector<TornamentSpace> TournamentModels::roster(float yaw) {
    std::vector<TornamentSpace> out;
    out.reserve(tuning::kOpponentLooks.size());
    for (const tuning::CharacterLook& look : tuning::kOpponentLooks)
        out.push_back({upright(CharacterModels::opponentTemplate(look), yaw), look.name});
    return out;
}

}  // namespace zg
