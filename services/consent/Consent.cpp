/*
 * Moves the player through the privacy windows by switching scene objects on and off, and records
 * acceptance in PersistentData. Start() resolves the component references the handlers rely on and
 * picks the opening state from hasAccepted. From there ClickedPlay() accepts at once when
 * analytics is on, or else opens the fourth window, where ClickIUnderstand() accepts and
 * FixSettings() goes back to the switches. Handlers that need the record get it through record(),
 * and still switch windows when it is null.
 */
#include "services/consent/Consent.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "services/consent/BannerFlag.h"
#include "services/consent/PersistentData.h"
#include "services/consent/ToggleController.h"
#include "services/consent/ToggleControllerAnalytics.h"
#include "services/consent/ToggleControllerPersonalisedAds.h"

namespace zg {
namespace {
// A reference that yields null is skipped, so a panel with some windows unset can still run its
// handlers.
void show(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->setActive(on);
}

void flipBannerFlag(World& w) {
    if (BannerFlag* flag = w.findObjectOfType<BannerFlag>(true))
        flag->flipBannerFlag();
    else
        Log::warning("consent: no ads facade to flip the banner flag on");
}
}  // namespace

PersistentData* Consent::record() {
    if (!data) Log::error("consent panel has no record");
    return data.get();
}

void Consent::Start() {
    if (persistantData) data = persistantData->getComponent<PersistentData>();
    if (toggleAge) toggleControllerAge = toggleAge->getComponent<ToggleController>();
    if (togglePersonalisedAds)
        toggleControllerPersonalisedAds =
            togglePersonalisedAds->getComponent<ToggleControllerPersonalisedAds>();
    if (toggleAnalytics)
        toggleControllerAnalytics = toggleAnalytics->getComponent<ToggleControllerAnalytics>();
    // Comes after the lookups because record() reads data, set above. No record is treated like no
    // acceptance: the welcome window opens.
    PersistentData* r = record();
    if (r && r->hasAccepted) {
        show(firstWindow, false);
        show(gdprCanvas, false);
        show(settings, true);
    } else {
        show(firstWindow, true);
    }
}

void Consent::ClickedPlay() {
    PersistentData* r = record();
    if (r && r->analyticsOn) {
        // Each step saves, so the file follows every change even if the game is killed.
        r->hasAccepted = true;
        r->Save();
        r->analyticsOn = true;
        r->Save();
        r->Save();
        show(firstWindow, false);
        show(thirdWindow, false);
        show(gdprCanvas, false);
        show(settings, true);
    } else {
        // Nothing is accepted or saved on this path; hasAccepted waits for ClickIUnderstand().
        show(gdprCanvas, true);
        show(thirdWindow, false);
        show(fourthWindow, true);
    }
    flipBannerFlag(world());
}

void Consent::ClickIUnderstand() {
    if (PersistentData* r = record()) {
        r->hasAccepted = true;
        r->Save();
        r->Save();
        r->Save();
    }
    show(fourthWindow, false);
    show(gdprCanvas, false);
    show(settings, true);
}

void Consent::ClickedMoreInfoFirstWindow() {
    show(firstWindow, false);
    show(secondWindow, true);
}

void Consent::ClickedMoreInfoSecondWindow() {
    show(secondWindow, false);
    show(thirdWindow, true);
}

void Consent::ClickedBackSecondWindow() {
    show(secondWindow, false);
    show(firstWindow, true);
}

void Consent::FixSettings() {
    show(fourthWindow, false);
    show(thirdWindow, true);
}

void Consent::ClickedPrivacyPolicy() { Application::openURL(privacyPolicyUrl); }

void Consent::ClickOnSettings() {
    // Acceptance switched the canvas off, so the window alone would stay hidden under an inactive
    // parent.
    show(thirdWindow, true);
    show(gdprCanvas, true);
    if (auto* s = toggleControllerPersonalisedAds.get()) s->CheckPersonalisedAds();
    if (auto* s = toggleControllerAnalytics.get()) s->CheckAnalyticsChoice();
}

void Consent::ClickOnSave() {
    // The canvas stays on; the builder's extra listener on the Save button decides about the first
    // window.
    show(thirdWindow, false);
    if (PersistentData* r = record()) {
        r->Save();
        r->Save();
    }
}

}  // namespace zg
