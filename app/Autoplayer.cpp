#include "app/Autoplayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "courtplay/PlayerJump.h"
#include "match/GameManager.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/Selectable.h"
#include "platform/Text.h"
#include "platform/UiQuery.h"
#include "platform/World.h"

namespace zg::app {
namespace {

// What a player presses to keep playing, most urgent first. "extraLifeButoon" is pressed only
// by a bot told to watch videos, and then before the plain restart.
constexpr std::array<std::string_view, 13> kPrompts = {
    "AdClose",          "ClickedPlay",         "toggleAge",
    "ClickIUnderstand", "CloseSkinOfferPanel", "GameUnPaused",
    "StartGame",        "StartRoundCanvas",    "ShowIntertistialAndMoveOn",
    "extraLifeButoon",  "RestartGameWithAds",  "CloseLeaderboard",
    "CSDialogClose",
};
// The same list without the video's offer, for a bot that does not watch videos.
constexpr auto kPromptsWithoutVideos = [] {
    std::array<std::string_view, kPrompts.size() - 1> out{};
    size_t n = 0;
    for (std::string_view p : kPrompts)
        if (p != "extraLifeButoon") out[n++] = p;
    return out;
}();
constexpr double kLookSeconds = 0.6;         // how long a player looks at a prompt before pressing
constexpr long long kPromptLookFrames = 12;  // how often (0.2 s) the bot looks for a prompt

// When the jump meets the ball: a tap lifts the head through kMeetHeight about kRiseSeconds
// later; at the net the smash volume rides higher, so the ball is met higher up.
constexpr float kMeetHeight = 4.2f;
constexpr float kSmashMeetHeight = 5.0f;
constexpr double kRiseSeconds = 0.22;
// A ball below kLowest is past saving; one within kBodyHalfWidth along the court is on the rig
// already; a low ball is met kLowLead before it reaches the rig (the head is nearly up there).
constexpr float kLowest = 1.2f;
constexpr float kBodyHalfWidth = 0.8f;
constexpr double kLowLead = 0.08;
// How far along the court (x) from the rig a ball still counts as within reach.
constexpr float kReach = 3.0f;
constexpr float kNetClearance = 0.3f;  // a ball this close to the net is still over it
constexpr double kTapCooldown = 0.45;  // game seconds: the rig is still in the air
// Reaction and aim at skill 0; both shrink linearly to their floor at skill 1.
constexpr double kReactionFloor = 0.04, kReactionSpan = 0.30;
constexpr double kAimFloor = 0.02, kAimSpan = 0.22;
// Ball acceleration along y when it cannot be measured (first frame, slow motion).
constexpr float kFallbackAy = -12.0f;

// Game seconds until a ball at height y moving at vy with acceleration ay falls to h; negative
// when it never comes down to h.
double timeToFallTo(float y, float vy, float ay, float h) {
    if (ay >= -1e-3f) return -1;
    const double a = 0.5 * ay, b = vy, c = y - h;
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return -1;
    // The later root: the ball passing h on its way down.
    return (-b - std::sqrt(disc)) / (2 * a);
}

}  // namespace

Autoplayer::Autoplayer(float skill, uint32_t seed, bool watchVideos)
    : skill_(std::clamp(skill, 0.0f, 1.0f)),
      watchVideos_(watchVideos),
      random_(seed ^ 0x5eedu),
      prompts_(watchVideos ? std::span<const std::string_view>(kPrompts)
                           : std::span<const std::string_view>(kPromptsWithoutVideos)) {}

void Autoplayer::setSkill(float skill) { skill_ = std::clamp(skill, 0.0f, 1.0f); }

double Autoplayer::reactionDelay() const { return kReactionFloor + (1.0 - skill_) * kReactionSpan; }
double Autoplayer::aimError() const { return kAimFloor + (1.0 - skill_) * kAimSpan; }

void Autoplayer::queue(World& world, bool down, glm::vec2 screen) {
    if (down)
        world.input().queuePointerDown(screen);
    else
        world.input().queuePointerUp(screen);
    if (recording_) recorded_.push_back({world.time().frameCount(), down, screen});
    lastPress_ = screen;
}

void Autoplayer::beginFrame(World& world) {
    if (releasePending_) {
        queue(world, false, lastPress_);
        releasePending_ = false;
    }
    if (!enabled_) {
        planned_ = false;
        prompt_.clear();
        return;
    }
    // In a rally no prompt shows; between points a look every few frames is as quick as a
    // person and spares a search of the scene every frame.
    GameManager* gm = GameManager::_theGamemanagerInstance.get();
    const bool rally = gm && gm->gameStarted && gm->matchStarted;
    if (!rally && (!prompt_.empty() || world.time().frameCount() % kPromptLookFrames == 0) &&
        pressPrompt(world))
        return;
    playRally(world);
}

bool Autoplayer::pressPrompt(World& world) {
    const double now = world.time().realtimeSinceStartup();
    // The most urgent prompt on screen; the video's offer only for a bot that watches videos.
    const std::span<const std::string_view> prompts =
        watchVideos_ ? std::span<const std::string_view>(kPrompts)
                     : std::span<const std::string_view>(kPromptsWithoutVideos);
    size_t which = 0;
    if (Selectable* s = prompts_.find(world, which)) {
        const std::string_view name = prompts[which];
        // A player who asked for the video sits out its countdown; closing early forfeits the
        // reward.
        if (name == "AdClose" && watchVideos_)
            if (Text* countdown = UiQuery::findActiveText(world, "AdCountdown"))
                if (const std::string left = countdown->plainText(); !left.empty() && left != "0")
                    return true;
        if (prompt_ != name) {
            prompt_ = name;
            promptSeenAt_ = now;
            return true;
        }
        if (now - promptSeenAt_ < kLookSeconds || releasePending_) return true;
        // Press where the control is on screen, so the press goes through the event system.
        auto* rt = s->gameObject().getComponent<RectTransform>();
        Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
        if (rt && canvas) {
            queue(world, true, canvas->canvasToScreen(rt->canvasRect().center()));
            releasePending_ = true;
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
    Rigidbody* ball = gm ? gm->ballRB.get() : nullptr;
    GameObject* rig = gm ? gm->playerParentObject.get() : nullptr;
    PlayerJump* jump = gm ? gm->playerJumpScript.get() : nullptr;
    if (!gm || !gm->gameStarted || !ball || !rig || !jump) {
        planned_ = false;
        haveLastBall_ = false;
        return;
    }
    const double now = world.time().time();
    const float dt = world.time().deltaTime();
    const glm::vec3 p = ball->position();
    const glm::vec3 v = ball->velocity();
    float ay = kFallbackAy;
    if (haveLastBall_ && dt > 0) ay = std::clamp((v.y - lastBallVy_) / dt, -60.0f, -4.0f);
    lastBallVy_ = v.y;
    haveLastBall_ = true;

    const glm::vec3 r = rig->transform().position();
    const float side = gm->flippedPlay ? -1.0f : 1.0f;  // which way the player's half lies
    const bool atNet = jump->groundedNets;
    const float meetHeight = atNet ? kSmashMeetHeight : kMeetHeight;
    // A ball above the meeting height is met as it falls to it; one already below it (a flat
    // smash, a low return) as it reaches the rig along the court.
    double meet = timeToFallTo(p.y, v.y, ay, meetHeight);
    float meetX = meet >= 0 ? p.x + v.x * static_cast<float>(meet) : p.x;
    if (p.y < meetHeight && p.y > kLowest) {
        const float gap = r.x - p.x;
        meet = std::abs(gap) < kBodyHalfWidth ? 0.0 : gap * v.x > 0 ? gap / v.x : -1.0;
        meetX = r.x;
        if (meet >= 0) meet = std::max(0.0, meet - kLowLead);
    }
    const bool coming = meet >= 0 && meetX * side > -kNetClearance && p.x * side > -kNetClearance &&
                        std::abs(meetX - r.x) < kReach;
    const double fall = meet;

    if (!coming) {
        planned_ = false;
    } else if (!planned_ && now - lastTapAt_ > kTapCooldown && jump->grounded) {
        // Seen now; the hand moves after the reaction delay at the soonest, and lands off the
        // right moment by the aim error.
        const double reaction = reactionDelay() * random_.value();
        const double drift = aimError() * (2.0 * random_.value() - 1.0);
        tapAt_ =
            std::max(now + fall - (p.y < meetHeight ? 0.0 : kRiseSeconds) + drift, now + reaction);
        planned_ = true;
    }
    if (planned_ && tapAt_ >= 0 && now >= tapAt_) {
        queue(world, true, world.input().screenSize() * 0.5f);
        releasePending_ = true;
        ++taps_;
        lastTapAt_ = now;
        tapAt_ = -1;  // one tap per approach; a new plan needs the ball to come again
    }
}

}  // namespace zg::app
