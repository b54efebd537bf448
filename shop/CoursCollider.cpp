/*
 * Drives the court list's marker: contact with a cell picks the court, its stored state picks the
 * controls, and the equip and unlock calls act on the court last met. Ownership (0 locked, 1
 * owned) is stored per court, apart from the single equipped index, and the picture colours follow
 * that index. A completed video arrives through the handler registered in Start, which stores
 * ownership and then equips the court.
 */
#include "shop/CoursCollider.h"

#include "match/GameManager.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "services/ads/AnalyticsManager.h"
#include "shop/ShopItems.h"

namespace zg {

void CoursCollider::Start() {
    // The flag keeps the seeding from running again and relocking courts unlocked since; court 0
    // starts owned and courts 1 to 5 locked.
    if (prefs::get(prefs::playingCourstsFirstTime) == 0) {
        prefs::set(prefs::playingCourstsFirstTime, 1);
        prefs::set(prefs::courtUnlocked_, 0, 1);
        for (int i = 1; i < kSeededCourts; ++i) prefs::set(prefs::courtUnlocked_, i, 0);
    }
    SetupSelected();
    Ref<Object> self(this);
    AnalyticsManager::registerRewardHandler("UnlockCourt", self, [this] { UnlockNewCourt(); });
}

void CoursCollider::tint(int court, const glm::vec4& colour) {
    // The number can come straight from a cell's shopMyID, so a court without a picture is ignored
    // instead of indexing past the list.
    if (court < 0 || static_cast<size_t>(court) >= selectablImages.size()) return;
    if (Image* image = selectablImages[static_cast<size_t>(court)].get()) image->color = colour;
}

void CoursCollider::SetupSelected() {
    const int equipped = prefs::get(prefs::courtIndex);
    for (size_t i = 0; i < selectablImages.size(); ++i)
        tint(static_cast<int>(i), static_cast<int>(i) == equipped ? selectedColor : whiteColor);
}

void CoursCollider::OnTriggerEnter2D(Collider2D& other) {
    auto* cell = other.gameObject().getComponent<ShopID>();
    if (!cell) return;
    currentObject = other.gameObject();
    theID = cell->shopMyID;
    met_ = true;
    const int owned = prefs::get(prefs::courtUnlocked_, theID);
    if (owned == 0) {
        links::show(selected, false);
        links::show(equip, false);
        links::show(unlock, true);
    } else if (owned == 1 && prefs::get(prefs::courtIndex) == theID) {
        links::show(selected, true);
        links::show(equip, false);
        links::show(unlock, false);
        tint(theID, selectedColor);
    } else if (owned == 1) {
        links::show(selected, false);
        links::show(equip, true);
        links::show(unlock, false);
        tint(theID, whiteColor);
    }
}

void CoursCollider::SelectNewCourt() {
    if (GameManager* gm = GameManager::_theGamemanagerInstance.get()) gm->SetNewCourt(theID);
    links::show(selected, true);
    links::show(equip, false);
    links::show(unlock, false);
    // Repaints the whole list so that the court worn before loses its highlight.
    for (size_t i = 0; i < selectablImages.size(); ++i)
        tint(static_cast<int>(i), static_cast<int>(i) == theID ? selectedColor : whiteColor);
}

void CoursCollider::ShowRewardVideoToUnlockCourtID() {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    links::showRewardVideo(gm ? gm->_analyticsManager : Ref<AnalyticsManager>{}, "UnlockCourt");
}

void CoursCollider::UnlockNewCourt() {
    if (!met_) {
        Log::warning(
            "courts: an unlock video completed but no court is under the marker here; "
            "nothing unlocked");
        return;
    }
    // Ownership is stored before the court is equipped, so the store already has it as owned when
    // SetNewCourt runs.
    prefs::set(prefs::courtUnlocked_, theID, 1);
    links::show(selected, true);
    links::show(equip, false);
    links::show(unlock, false);
    SelectNewCourt();
}

}  // namespace zg
