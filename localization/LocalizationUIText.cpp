/*
 * Copies the manager's text for `key` into the Text on the same object; Start and
 * UpdateTextBasedOnMessage both end in SetNewText, which looks up label and manager afresh on each
 * call.
 */
#include "localization/LocalizationUIText.h"

#include "localization/LocalizationManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zg {

void LocalizationUIText::Start() { SetNewText(); }

void LocalizationUIText::SetNewText() {
    // Checked before the manager, so an object lacking both logs just the missing label.
    Text* label = getComponent<Text>();
    if (!label) {
        Log::warning(cat("LocalizationUIText on \"", gameObject().name(), "\" has no text label"));
        return;
    }
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) {
        Log::warning(cat("no LocalizationManager for \"", gameObject().name(), "\" (key \"", key,
                         "\"); the label keeps its text"));
        return;
    }
    label->setText(manager->GetText(key));
}

void LocalizationUIText::UpdateTextBasedOnMessage(const std::string& /*theKeyString*/) {
    SetNewText();
}

}  // namespace zg
