#include "app/Autoplayer.h"

#include <array>
#include <string_view>

#include "match/GameManager.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/Selectable.h"
#include "platform/Toggle.h"
#include "platform/UiQuery.h"
#include "platform/World.h"

namespace zg::app {
namespace {

// What a player presses to keep playing, most urgent first.
constexpr std::array<std::string_view, 12> kPrompts = {
    "AdClose",
    "ClickedPlay",
    "toggleAge",
    "ClickIUnderstand",
    "CloseSkinOfferPanel",
    "GameUnPaused",
    "StartGame",
    "StartRoundCanvas",
    "ShowIntertistialAndMoveOn",
    "RestartGameWithAds",
    "CloseLeaderboard",
    "CSDialogClose",
};
constexpr double kLookSeconds = 0.6;  // how long a player looks at a prompt before pressing
constexpr float kTapHeight = 6.8f;    // a jump started as the ball falls past this height meets it
constexpr double kTapCooldown = 0.35;

}  // namespace

Autoplayer::Autoplayer(float skill, uint32_t seed) : skill_(skill), random_(seed ^ 0x5eedu) {}

void Autoplayer::pressAt(World& world, glm::vec2 screen) {
    world.input().queuePointerDown(screen);
    releasePending_ = true;
}

void Autoplayer::beginFrame(World& world) {
    if (releasePending_) {
        world.input().queuePointerUp(world.input().pointerPosition());
        releasePending_ = false;
        return;
    }
    if (pressPrompt(world)) return;
    playRally(world);
}

bool Autoplayer::pressPrompt(World& world) {
    const double now = world.time().realtimeSinceStartup();
    for (std::string_view name : kPrompts) {
        Selectable* s = UiQuery::findShownControl(world, name);
        if (!s) continue;
        if (prompt_ != name) {
            prompt_ = name;
            promptSeenAt_ = now;
            return true;
        }
        if (now - promptSeenAt_ < kLookSeconds) return true;
        // Press where the control is on screen, so the press goes through the event system.
        auto* rt = s->gameObject().getComponent<RectTransform>();
        Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
        if (rt && canvas) {
            pressAt(world, canvas->canvasToScreen(rt->canvasRect().center()));
        } else {
            s->click();
        }
        Log::info(cat("autoplay: presses ", name));
        ++presses_;
        prompt_.clear();
        return true;
    }
    prompt_.clear();
    return false;
}

void Autoplayer::playRally(World& world) {
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    if (!gm || !gm->gameStarted) {
        reactAt_ = -1;
        return;
    }
    Rigidbody* ball = gm->ballRB.get();
    if (!ball) return;
    const double now = world.time().realtimeSinceStartup();
    const glm::vec3 p = ball->position();
    const glm::vec3 v = ball->velocity();
    const bool overMyHalf = gm->flippedPlay ? p.x < 0 : p.x > 0;
    const bool coming = overMyHalf && v.y < 0 && p.y < kTapHeight;
    if (reactAt_ < 0 && coming && now - lastTapAt_ > kTapCooldown) {
        // A less skilled player sees it later and sometimes not at all.
        const float miss = (1.0f - skill_) * 0.5f;
        if (random_.value() < miss) {
            lastTapAt_ = now;
            return;
        }
        reactAt_ = now + 0.05 + (1.0 - skill_) * 0.3 * random_.value();
    }
    if (reactAt_ >= 0 && now >= reactAt_) {
        pressAt(world, world.input().screenSize() * 0.5f);
        ++taps_;
        lastTapAt_ = now;
        reactAt_ = -1;
    }
}

}  // namespace zg::app
