// GameManager: the debug panel's backdrop colour controls.
#include "match/GameManager.h"
#include "match/HtmlColor.h"
#include "match/LerpColor.h"
#include "match/store/PrefKeys.h"
#include "platform/InputField.h"
#include "platform/Log.h"

namespace zg {

void GameManager::ChangeColor() {
    if (InputField* field = hexColorField.get()) htmlValue = field->text();
    prefs::set(prefs::setHexBackgroundColor, htmlValue);
    if (auto parsed = parseHtmlColor(htmlValue))
        debugColor = *parsed;
    else
        Log::warning(cat("'", htmlValue, "' is not a colour; the debug colour stays as it was"));
    SetBackgroundColor();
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
