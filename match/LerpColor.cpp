/*
 * Blends the camera backdrop and the fog from one colour to another over scaled time. Start picks
 * the first colour and the first target, Update works out the mix anew each frame from starttime,
 * and ChangeColor begins another blend by resetting the start colour, the target and the clock.
 * Start must run before Update, since it guarantees a palette with at least one entry.
 */
#include "match/LerpColor.h"

#include <algorithm>

#include "match/HtmlColor.h"
#include "match/store/PrefKeys.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/World.h"

namespace zg {

bool LerpColor::debugColourMode() {
    return prefs::get(prefs::isDebug) != 0 && prefs::get(prefs::iGnoreDebugColor) != 1;
}

// The world's cosmetic stream: a backdrop draw must not shift the draws a rally's replay depends
// on, and each scene load continues the stream of the run.
int LerpColor::drawIndex() {
    return world().cosmeticRandom().range(0, static_cast<int>(theColors.size()));
}

// Fog is written even when no camera is found, so the scene colour still changes.
void LerpColor::paint(const glm::vec4& c) {
    if (Camera* camera = cam.get()) camera->backgroundColor = c;
    for (const Ref<Camera>& other : sharedCameras)
        if (Camera* camera = other.get()) camera->backgroundColor = c;
    RenderSettings::fogColor = c;
}

void LerpColor::Start() {
    cam = getComponent<Camera>();
    if (Camera* camera = cam.get())
        camera->clearFlags = Camera::ClearFlags::SolidColor;
    else
        Log::warning(cat("LerpColor on '", gameObject().name(), "' has no camera"));

    // One entry is enough to keep the index arithmetic in Update valid: size() - 1 would wrap
    // round on an empty palette.
    if (theColors.empty()) {
        Log::warning("LerpColor has an empty palette; the backdrop keeps the camera's colour");
        if (Camera* camera = cam.get())
            theColors.push_back(camera->backgroundColor);
        else
            theColors.push_back(RenderSettings::fogColor);
    }
    if (prefs::get(prefs::colorChange) == 1) {
        int saved = prefs::get(prefs::currentGameBackgroundColor);
        if (saved < 0 || saved >= static_cast<int>(theColors.size())) {
            Log::warning(cat("saved background colour ", saved, " is outside the palette of ",
                             theColors.size(), "; using the first colour"));
            saved = 0;
        }
        currentColor = theColors[static_cast<size_t>(saved)];
        color2 = saved;
    } else {
        // Start colour and target are drawn separately, so they can be the same entry and the
        // first blend then shows no change.
        currentColor = theColors[static_cast<size_t>(drawIndex())];
        color2 = drawIndex();
    }
    paint(currentColor);
    starttime = static_cast<float>(world().time().time());

    if (prefs::get(prefs::isDebug) == 1 && prefs::get(prefs::iGnoreDebugColor) == 0) {
        const std::string typed = prefs::get(prefs::setHexBackgroundColor);
        if (auto parsed = parseHtmlColor(typed)) {
            debugColor = *parsed;
            currentColor = debugColor;
        } else if (!typed.empty()) {
            Log::warning(cat("debug background colour '", typed, "' is not a colour"));
        }
        // With a camera present, this replaces currentColor with the palette colour just painted,
        // so the backdrop blends towards the debug colour instead of starting on it.
        ChangeColor();
    }
}

void LerpColor::Update() {
    if (world().input().keyDown('H')) ChangeColor();
    const float elapsed = static_cast<float>(world().time().time()) - starttime;
    // At speed 2, 0.25 s gives t = 0.5 and 0.5 s gives 1; after that the clamp holds the target
    // colour.
    const float t = std::clamp(elapsed * speed, 0.0f, 1.0f);
    // The negative check comes before the cast, because -1 as size_t would be huge and select the
    // last entry instead of the first. With 13 colours, 15 becomes 12.
    const size_t index = std::min(static_cast<size_t>(std::max(color2, 0)), theColors.size() - 1);
    const glm::vec4 target = debugColourMode() ? debugColor : theColors[index];
    paint(currentColor + (target - currentColor) * t);
}

void LerpColor::ChangeColor() {
    if (!debugColourMode() && !theColors.empty()) color2 = drawIndex();
    starttime = static_cast<float>(world().time().time());
    // Starting from the painted colour keeps a change made in mid-blend from jumping.
    if (Camera* camera = cam.get()) currentColor = camera->backgroundColor;
    lerpNow = true;
    durationTime = 2;
}

}  // namespace zg
