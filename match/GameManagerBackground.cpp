// GameManager: the debug panel's backdrop colour controls.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match/GameManager.h"
#include "match/HtmlColor.h"
#include "match/LerpColor.h"
#include "match/MatchLinks.h"
#include "match/store/PrefKeys.h"
#include "platform/InputField.h"
#include "platform/Log.h"

namespace zg {

// Turns the text typed into the debug panel into the backdrop colour. The raw text is stored
// before it is parsed, so even a rejected entry is remembered, while debugColor changes only when
// parsing succeeds. Either way the caption is refreshed and SetBackgroundColor() hands debugColor
// to the LerpColor and clears the ignore flag, which IgnoreDebugColor() can flip back.
void GameManager::ChangeColor() {
    if (InputField* field = hexColorField.get()) htmlValue = field->text();
    prefs::set(prefs::setHexBackgroundColor, htmlValue);
    const auto parsed = parseHtmlColor(htmlValue);
    if (parsed)
        debugColor = *parsed;
    else
        Log::warning(cat("'", htmlValue, "' is not a colour; the debug colour stays as it was"));
    showDebugColour(parsed.has_value());
    SetBackgroundColor();
}

// A typo must not turn the backdrop black: the previous colour stays, and the caption says so.
void GameManager::showDebugColour(bool parsed) {
    char hex[8];
    auto byte = [](float c) {
        // Clamping before scaling keeps a channel to two hex digits, so '#', six digits and the
        // terminator fit the 8 bytes. For example 0.5 gives 127.5, rounds to 128 and prints as 80.
        return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", byte(debugColor.r), byte(debugColor.g),
                  byte(debugColor.b));
    links::setText(debugColorText, parsed ? std::string("Colour ") + hex
                                          : std::string("Not a colour, kept ") + hex);
}

void GameManager::SetBackgroundColor() {
    iGnoreDebugColor = false;
    prefs::set(prefs::iGnoreDebugColor, 0);
    if (LerpColor* lerp = _lertpColor.get()) {
        lerp->debugColor = debugColor;
        lerp->currentColor = debugColor;
    }
}

void GameManager::IgnoreDebugColor() {
    iGnoreDebugColor = !iGnoreDebugColor;
    prefs::set(prefs::iGnoreDebugColor, iGnoreDebugColor ? 1 : 0);
}

}  // namespace zg
