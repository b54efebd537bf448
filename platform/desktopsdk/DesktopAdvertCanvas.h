#pragma once
// The desktop SDK's adverts as scene objects on one canvas that survives scene loads: a banner
// strip "AdBanner", one full-screen advert "AdScreen" at a time (interstitial, or rewarded video
// with its countdown label "AdCountdown") closed by "AdClose", and the customer-service dialog
// "CSDialog" closed by "CSDialogClose", and the exit confirmation "ExitDialog" ("ExitDialogQuit",
// "ExitDialogCancel"). The window back end draws them; headless runs keep them so the
// automation driver can press them by name.
//
// Created on first use in the current world on the object "LumoraAdsCanvas"; main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class DesktopRewardedVideo;
class Text;
class World;

class DesktopAdvertCanvas : public Component {
public:
    static constexpr int kSortingOrder = 30000;  // above every game canvas

    // The canvas of `world`, made when missing.
    static DesktopAdvertCanvas& ensure(World& world);

    // Idempotent: one banner strip at the bottom of the screen.
    void showBanner();
    // A full-screen advert replaces the one showing (a rewarded one left that way pays nothing).
    void showInterstitial();
    void showRewarded(std::shared_ptr<DesktopRewardedVideo> video);
    void showDialog(const std::string& title, const std::string& message);
    // The player leaves the full-screen advert (what "AdClose" does).
    void closeFullScreen();
    void closeDialog();
    // "Quit the game?" over everything, taking every press; the game's time stands still while
    // it shows. Quit runs `onQuit`; Cancel (or closeExitDialog) puts play back as it was.
    void showExitDialog(std::function<void()> onQuit);
    void closeExitDialog();

    bool bannerShowing() const { return static_cast<bool>(banner_); }
    bool fullScreenShowing() const { return static_cast<bool>(screen_); }
    bool dialogShowing() const { return static_cast<bool>(dialog_); }
    bool exitDialogShowing() const { return static_cast<bool>(exitDialog_); }

    // Keeps the countdown label current, the banner's word in the run's language, and takes a
    // watched video off the screen.
    void Update() override;

private:
    GameObject& panel(const char* name, GameObject& parent) const;
    Text& label(const char* name, GameObject& parent, const std::string& text, float size) const;
    GameObject& button(const char* name, GameObject& parent, const std::string& caption) const;
    GameObject& fullScreen(const std::string& title);
    void removeScreen();

    Ref<GameObject> banner_;
    Ref<Text> bannerCaption_;
    unsigned bannerTexts_ = 0;  // the platform texts' revision the caption was taken at
    Ref<GameObject> screen_;
    Ref<GameObject> dialog_;
    Ref<GameObject> exitDialog_;
    bool pausedBeforeExitDialog_ = false;
    Ref<Text> countdown_;
    std::shared_ptr<DesktopRewardedVideo> video_;
};

}  // namespace zg
