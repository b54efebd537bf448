#pragma once
// A short notice at the top of the screen when the store stops keeping progress on disk (a
// read-only folder, a full disk: play goes on from memory), and again once it writes again, so
// the player knows before quitting. On the surviving "SaveNotice" canvas
// (scenes/SaveNoticeBuilder); its texts are keys of the language tables.
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zg {

class GameObject;
class LocalizationUIText;

class SaveNotice : public Component {
public:
    static constexpr std::string_view kNotSavedKey = "Progress cannot be saved right now";
    static constexpr std::string_view kSavedAgainKey = "Progress is saved again";
    // Real time, so a paused game still takes the notice down.
    static constexpr double kShowSeconds = 5.0;

    Ref<GameObject> notice;  // shown while a message is up
    Ref<LocalizationUIText> label;

    void Update() override;

private:
    void show(std::string_view key);

    bool refused_ = false;
    double hideAt_ = 0;
};

}  // namespace zg
