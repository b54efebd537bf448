#pragma once
// Makes the text label on its own scene object show the current language's text for `key`:
// once before its first frame, and again whenever SetNewText() is called (the shop calls it after
// putting a new key in; the language chooser after a change). Owned by its GameObject, which
// should also carry a Text.
#include <string>

#include "platform/Component.h"

namespace zg {

class LocalizationUIText : public Component {
public:
    std::string key;

    void Start() override;
    void SetNewText();
    // Same refresh as SetNewText; the argument does not change what is shown (for controls whose
    // event passes a string).
    void UpdateTextBasedOnMessage(const std::string& theKeyString);
};

}  // namespace zg
