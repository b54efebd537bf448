#include "services/ads/AnalyticsManager.h"

#include <map>

#include "platform/Log.h"
#include "platform/World.h"

namespace zg {

Ref<AnalyticsManager> AnalyticsManager::_theAnalyticsInstance;

namespace {
struct HandlerSlots {
    std::array<AnalyticsManager::RewardHandler, kRewardTable.size()> grants;
    AnalyticsManager::RewardHandler hideExtraLife;
};
HandlerSlots& slots() {
    static HandlerSlots s;
    return s;
}
AnalyticsManager::RewardHandler ownedBy(Ref<Object> owner, std::function<void()> f) {
    return [owner, f = std::move(f)] {
        if (!owner) return false;
        f();
        return true;
    };
}
}  // namespace

const RewardRow* AnalyticsManager::rowFor(std::string_view rewardType) {
    for (const RewardRow& r : kRewardTable)
        if (r.rewardType == rewardType) return &r;
    return nullptr;
}

bool AnalyticsManager::registerRewardHandler(std::string_view rewardType, RewardHandler handler) {
    const RewardRow* row = rowFor(rewardType);
    if (!row) {
        Log::error(cat("reward handler for unknown reward type \"", rewardType, "\" ignored"));
        return false;
    }
    slots().grants[row->number - 1] = std::move(handler);
    return true;
}

bool AnalyticsManager::registerRewardHandler(std::string_view rewardType, Ref<Object> owner,
                                             std::function<void()> grant) {
    return registerRewardHandler(rewardType, ownedBy(owner, std::move(grant)));
}

bool AnalyticsManager::registerRewardHandler(int row, Ref<Object> owner,
                                             std::function<void()> grant) {
    if (row < 1 || row > static_cast<int>(kRewardTable.size())) {
        Log::error(cat("reward handler for unknown reward row ", row, " ignored"));
        return false;
    }
    return registerRewardHandler(kRewardTable[row - 1].rewardType, owner, std::move(grant));
}

void AnalyticsManager::unregisterRewardHandler(std::string_view rewardType) {
    if (const RewardRow* row = rowFor(rewardType)) slots().grants[row->number - 1] = nullptr;
}

void AnalyticsManager::clearRewardHandlers() { slots() = {}; }

void AnalyticsManager::setExtraLifeButtonHider(Ref<Object> owner, std::function<void()> hide) {
    slots().hideExtraLife = ownedBy(owner, std::move(hide));
}

bool AnalyticsManager::grantRow(int row) {
    const RewardRow& r = kRewardTable[row - 1];
    auto& grant = slots().grants[row - 1];
    // Copy first: a grant may register a new handler for its own row (e.g. a scene reload).
    RewardHandler f = grant;
    if (f && f()) return true;
    Log::warning(cat("reward \"", r.rewardType, "\" not granted: ", r.callback, " has no live owner"));
    return false;
}

void AnalyticsManager::Awake() {
    if (!world().find("GDPRManager")) Log::warning("AnalyticsManager: no \"GDPRManager\" object");
}

void AnalyticsManager::Start() {
    if (AnalyticsManager* live = _theAnalyticsInstance.get(); live && live != this) {
        world().destroy(gameObject());
        return;
    }
    _theAnalyticsInstance = this;
    world().dontDestroyOnLoad(gameObject());
}

}  // namespace zg
