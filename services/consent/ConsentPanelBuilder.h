#pragma once
// Scene builder piece: the "GDPRManager" object with the consent record and the privacy panel.
// The match scene builder calls this on every load; the copy built while a record already lives
// hides and destroys itself, so the panel and its record exist once and survive loads. On a
// fresh data folder (not yet accepted) the welcome window shows before the first match.
//
// Tree: GDPRManager (PersistentData, Consent)
//         gdprCanvas (Canvas, above the game's panels)
//           firstWindow:  toggleAge, ClickedPlay, ClickedMoreInfoFirstWindow
//           secondWindow: ClickedMoreInfoSecondWindow, ClickedBackSecondWindow,
//           ClickedPrivacyPolicy thirdWindow:  togglePersonalisedAds, seePersonalisedAds,
//           toggleAnalytics, ClickOnSave fourthWindow: ClickIUnderstand, FixSettings
//         settings (Canvas, under the game's screens): ClickOnSettings
namespace zg {

class GameObject;
class World;

// Sorting order of the panel's canvas: above the game's screens, below the adverts.
inline constexpr int kConsentCanvasOrder = 800;
// Sorting order of the corner entry that reopens the panel: under every canvas of the game (the
// match's own is 0), so a screen that dims the game covers it; with none open, the corner is free
// and the entry answers taps.
inline constexpr int kConsentSettingsCanvasOrder = -10;

GameObject& buildConsentPanel(World& world);

}  // namespace zg
