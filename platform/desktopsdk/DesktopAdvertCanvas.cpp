/*
 * Builds the SDK's adverts and dialogs from scene objects under one canvas and keeps them current.
 * ensure() finds or makes that canvas; the show methods assemble their objects with panel(),
 * label() and button() and keep handles to them, and a set handle is what counts as showing.
 * Closing goes through hideAndDestroy(), which empties the handle again. Update() refreshes the
 * changing texts, takes down a finished video and holds the pause behind the exit question.
 */
#include "platform/desktopsdk/DesktopAdvertCanvas.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PlatformTexts.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/desktopsdk/DesktopRewardedVideo.h"

namespace zg {
namespace {
// Layout in canvas pixels of the 1280x720 reference.
constexpr float kBannerHeight = 90.0f;
constexpr glm::vec2 kCloseSize{120.0f, 60.0f};
constexpr glm::vec2 kDialogSize{640.0f, 360.0f};
const glm::vec4 kScreenColour{0.05f, 0.05f, 0.08f, 0.96f};
const glm::vec4 kBannerColour{0.95f, 0.75f, 0.1f, 1.0f};
const glm::vec4 kButtonColour{0.85f, 0.85f, 0.85f, 1.0f};
const glm::vec4 kShadeColour{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec2 kExitButtonSize{180.0f, 64.0f};

void hideAndDestroy(Ref<GameObject>& obj) {
    // Deactivated at once so that a successor with the same name is the only active one.
    if (GameObject* o = obj.get()) {
        o->setActive(false);
        o->world().destroy(*o);
    }
    // Emptied even when the object is already gone, so the item can be shown anew.
    obj.reset();
}
}  // namespace

DesktopAdvertCanvas& DesktopAdvertCanvas::ensure(World& world) {
    // Inactive objects count too, so a canvas that was switched off is reused and not doubled.
    if (GameObject* o = world.findIncludingInactive("LumoraAdsCanvas"))
        if (auto* c = o->getComponent<DesktopAdvertCanvas>()) return *c;
    GameObject& obj = world.createObject("LumoraAdsCanvas");
    world.dontDestroyOnLoad(obj);
    RectTransform::of(obj);
    obj.addComponent<Canvas>().sortingOrder = kSortingOrder;
    return obj.addComponent<DesktopAdvertCanvas>();
}

GameObject& DesktopAdvertCanvas::panel(const char* name, GameObject& parent) const {
    GameObject& o = world().createObject(name, &parent);
    RectTransform::of(o).stretchToParent();
    return o;
}

// Fills its parent at first; callers that want a fixed place set it on the RectTransform
// afterwards.
Text& DesktopAdvertCanvas::label(const char* name, GameObject& parent, const std::string& text,
                                 float size) const {
    GameObject& o = world().createObject(name, &parent);
    RectTransform::of(o).stretchToParent();
    Text& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

// Sets no position or size of its own: each caller places the button.
GameObject& DesktopAdvertCanvas::button(const char* name, GameObject& parent,
                                        const std::string& caption) const {
    GameObject& o = world().createObject(name, &parent);
    o.addComponent<Image>().color = kButtonColour;
    o.addComponent<Button>();
    label("Caption", o, caption, 28.0f).color = {0, 0, 0, 1};
    return o;
}

void DesktopAdvertCanvas::showBanner() {
    if (banner_) return;
    GameObject& b = button("AdBanner", gameObject(), platformtexts::text(platformtexts::kAdvert));
    RectTransform& rt = RectTransform::of(b);
    rt.setAnchors({0, 0}, {1, 0});
    rt.setPivot({0.5f, 0});
    rt.setSizeDelta({0, kBannerHeight});
    rt.setAnchoredPosition({0, 0});
    b.getComponent<Image>()->color = kBannerColour;
    b.getComponent<Button>()->onClick.addListener([] { Log::info("desktop SDK: banner clicked"); });
    banner_ = b;
    bannerCaption_ = b.getComponentInChildren<Text>();
    // Remembered so that Update() rewrites the caption only once the texts' revision has changed.
    bannerTexts_ = platformtexts::revision();
    Log::info("desktop SDK: banner shown");
}

// The common base of both full-screen advert kinds. Clearing the old screen also drops video_ and
// countdown_, so showRewarded() must set them after this call.
GameObject& DesktopAdvertCanvas::fullScreen(const std::string& title) {
    removeScreen();
    GameObject& s = panel("AdScreen", gameObject());
    s.addComponent<Image>().color = kScreenColour;  // takes every press meant for the game
    label("AdTitle", s, title, 48.0f);
    GameObject& close = button("AdClose", s, platformtexts::text(platformtexts::kClose));
    RectTransform::of(close).setFixed({1, 1}, kCloseSize, {-20, -20}, {1, 1});
    close.getComponent<Button>()->onClick.addListener([this] { closeFullScreen(); });
    screen_ = s;
    return s;
}

void DesktopAdvertCanvas::showInterstitial() {
    fullScreen(platformtexts::text(platformtexts::kInterstitial));
    Log::info("desktop SDK: interstitial shown");
}

void DesktopAdvertCanvas::showRewarded(std::shared_ptr<DesktopRewardedVideo> video) {
    GameObject& s = fullScreen(platformtexts::text(platformtexts::kRewardedVideo));
    Text& t = label("AdCountdown", s, "", 40.0f);
    RectTransform::of(t.gameObject()).setFixed({0.5f, 0.25f}, {400, 80});
    countdown_ = t;
    video_ = std::move(video);
    // Fills in the empty countdown at once, so it isn't blank until the next frame.
    Update();
    Log::info("desktop SDK: rewarded video shown");
}

void DesktopAdvertCanvas::showDialog(const std::string& title, const std::string& message) {
    // One dialog at a time: a newer one replaces the older.
    closeDialog();
    GameObject& d = world().createObject("CSDialog", &gameObject());
    RectTransform::of(d).setFixed({0.5f, 0.5f}, kDialogSize);
    d.addComponent<Image>().color = {1, 1, 1, 1};
    // The caller's title, in the run's language where the tables know it.
    Text& head = label("CSDialogTitle", d, platformtexts::text(title), 36.0f);
    RectTransform::of(head.gameObject()).setFixed({0.5f, 1}, {600, 60}, {0, -20}, {0.5f, 1});
    head.color = {0, 0, 0, 1};
    // The message is shown as given, while the title goes through the text tables.
    Text& body = label("CSDialogMessage", d, message, 28.0f);
    RectTransform::of(body.gameObject()).setFixed({0.5f, 0.5f}, {600, 160});
    body.color = {0, 0, 0, 1};
    GameObject& close = button("CSDialogClose", d, platformtexts::text(platformtexts::kOk));
    RectTransform::of(close).setFixed({0.5f, 0}, kCloseSize, {0, 20}, {0.5f, 0});
    close.getComponent<Button>()->onClick.addListener([this] { closeDialog(); });
    dialog_ = d;
    Log::info(cat("desktop SDK: dialog \"", title, "\": ", message));
}

void DesktopAdvertCanvas::showExitDialog(std::function<void()> onQuit) {
    // A repeated call is ignored, its onQuit included. Going on would also overwrite
    // pausedBeforeExitDialog_ with the pause this dialog itself set, and closing would then leave
    // the game paused.
    if (exitDialog_) return;
    GameObject& shade = panel("ExitDialog", gameObject());
    shade.addComponent<Image>().color = kShadeColour;  // takes every press meant for the game
    GameObject& box = world().createObject("ExitDialogBox", &shade);
    // The size of the SDK's other dialog, big enough to hide the middle of the game's screen
    // whole: a panel half under a smaller box showed its edge above it like a title bar.
    RectTransform::of(box).setFixed({0.5f, 0.5f}, kDialogSize);
    box.addComponent<Image>().color = {1, 1, 1, 1};
    Text& head =
        label("ExitDialogTitle", box, platformtexts::text(platformtexts::kQuitQuestion), 36.0f);
    RectTransform::of(head.gameObject()).setFixed({0.5f, 1}, {560, 80}, {0, -50}, {0.5f, 1});
    head.color = {0, 0, 0, 1};
    GameObject& quit = button("ExitDialogQuit", box, platformtexts::text(platformtexts::kQuit));
    // The button centres lie 110 to either side of the middle and each is 180 wide, so they reach
    // from 20 to 200 each way: 40 apart, and inside the box's half width of 320.
    RectTransform::of(quit).setFixed({0.5f, 0}, kExitButtonSize, {-110, 50}, {0.5f, 0});
    quit.getComponent<Button>()->onClick.addListener([this, onQuit = std::move(onQuit)] {
        // Closed first, so onQuit runs with the earlier pause state already restored.
        closeExitDialog();
        if (onQuit) onQuit();
    });
    GameObject& cancel =
        button("ExitDialogCancel", box, platformtexts::text(platformtexts::kCancel));
    RectTransform::of(cancel).setFixed({0.5f, 0}, kExitButtonSize, {110, 50}, {0.5f, 0});
    cancel.getComponent<Button>()->onClick.addListener([this] {
        closeExitDialog();
        Log::info("desktop SDK: exit cancelled");
    });
    exitDialog_ = shade;
    // A rally must not play on, unseen, behind the question.
    pausedBeforeExitDialog_ = world().time().paused();
    world().time().setPaused(true);
    Log::info("desktop SDK: exit dialog shown");
}

void DesktopAdvertCanvas::closeExitDialog() {
    // Without this return, a call with no question showing would write a stale pause state over
    // the game's.
    if (!exitDialog_) return;
    hideAndDestroy(exitDialog_);
    // Goes back to the earlier state and not simply to running: a game already paused when the
    // question came up stays paused.
    world().time().setPaused(pausedBeforeExitDialog_);
}

void DesktopAdvertCanvas::closeFullScreen() {
    // Leaving by the button closes the video whatever its state, where removeScreen() closes only
    // a running one. An interstitial has no video.
    if (video_) video_->close();
    removeScreen();
}

void DesktopAdvertCanvas::closeDialog() { hideAndDestroy(dialog_); }

void DesktopAdvertCanvas::removeScreen() {
    // A video still running is closed before its reference is let go, as when another advert
    // replaces it; a completed one is only released.
    if (video_ && video_->state() == DesktopRewardedVideo::State::Running) video_->close();
    video_.reset();
    // The label is a child of the screen, so its handle goes along with it.
    countdown_.reset();
    hideAndDestroy(screen_);
}

void DesktopAdvertCanvas::Update() {
    // A scene load behind the question (a reward granted meanwhile) starts its scene unpaused.
    if (exitDialog_ && !world().time().paused()) world().time().setPaused(true);
    // The banner outlives scene loads, so a language picked in the settings reaches it here.
    if (bannerTexts_ != platformtexts::revision()) {
        bannerTexts_ = platformtexts::revision();
        if (Text* t = bannerCaption_.get()) t->text = platformtexts::text(platformtexts::kAdvert);
    }
    if (!video_) return;
    if (video_->state() == DesktopRewardedVideo::State::Completed) {
        // This resets video_, so the return below must follow: the countdown code would otherwise
        // read through a null pointer.
        removeScreen();
        return;
    }
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when no time remains.
    if (Text* t = countdown_.get())
        t->text = std::to_string(static_cast<int>(std::ceil(video_->remainingSeconds())));
}

}  // namespace zg
