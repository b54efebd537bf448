#pragma once
// An editable text line. A click focuses it; typed text goes through type() (the back end or a
// test calls it), which keeps to characterLimit (0 = no limit, counted in UTF-8 code points) and
// runs onValueChanged(text). endEdit() (Return, or focus lost) runs onEndEdit(text).
// textComponent shows the text; placeholder shows while empty. Owned by its GameObject.
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

namespace zg {

class Text;
class World;

class InputField : public Selectable {
public:
    UiEvent1<const std::string&> onValueChanged;
    UiEvent1<const std::string&> onEndEdit;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Text> placeholder;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and runs onValueChanged when it changed.
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    // Appends typed characters when focused and interactable; returns false otherwise.
    bool type(const std::string& chars);
    // Removes the last code point when focused.
    bool backspace();
    bool isFocused() const { return focused_; }
    void activateInputField();
    // Ends editing: unfocuses and runs onEndEdit once.
    void endEdit();

    bool click() override;
    void OnPointerClick(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    std::string limited(std::string t) const;
    void syncLabel();
    std::string text_;
    bool focused_ = false;
};

// The text boxes of the world being typed into (normally one): where a window's typed text goes.
std::vector<InputField*> focusedInputFields(World& world);

}  // namespace zg
