/*
 * Polls the store's refusal state every frame and turns each change into a timed message: Update
 * detects the change and takes the notice down, show puts it up and sets the deadline.
 */
#include "match/SaveNotice.h"

#include <string>

#include "localization/LocalizationUIText.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/World.h"

namespace zg {

void SaveNotice::Update() {
    const bool refused = PlayerPrefs::store().savingRefused();
    // refused_ starts false, so a store that works from the beginning shows nothing, while one
    // that already refuses is announced on the first Update.
    if (refused != refused_) {
        refused_ = refused;
        show(refused ? kNotSavedKey : kSavedAgainKey);
    }
    GameObject* n = notice.get();
    if (n && n->activeSelf() && world().time().realtimeSinceStartup() >= hideAt_)
        n->setActive(false);
}

void SaveNotice::show(std::string_view key) {
    if (LocalizationUIText* l = label.get()) {
        l->key = std::string(key);
        l->SetNewText();
    }
    if (GameObject* n = notice.get()) n->setActive(true);
    // A change while a notice is still up replaces its text and restarts the five seconds.
    hideAt_ = world().time().realtimeSinceStartup() + kShowSeconds;
}

}  // namespace zg
