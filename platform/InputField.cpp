/*
 * Runs a one-line text box, keeping its string, focus, label and placeholder in step. Typing and
 * backspacing build a whole new string and hand it to setText(), which cuts it to the limit,
 * stores it, refreshes the label and then notifies. Focus comes from a click or
 * activateInputField() and ends in endEdit(), reached by Return, a press outside the box or
 * disabling.
 */
#include "platform/InputField.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace zg {

namespace {
// In UTF-8 each byte after the first of a code point has the form 10xxxxxx, so the mask keeps the
// top two bits.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string InputField::limited(std::string t) const {
    if (characterLimit <= 0) return t;
    int count = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (continuation(t[i])) continue;
        // Tested only at a first byte, so a cut never splits a code point: with limit 2, "aéb" (4
        // bytes) is cut to its first 3 bytes.
        if (count == characterLimit) {
            t.resize(i);
            break;
        }
        ++count;
    }
    return t;
}

void InputField::syncLabel() {
    if (Text* label = textComponent.get()) label->text = text_;
    if (Text* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::setTextWithoutNotify(std::string t) {
    text_ = limited(std::move(t));
    syncLabel();
}

void InputField::setText(std::string t) {
    t = limited(std::move(t));
    // Typing at the limit ends here with no event, though type() still returns true.
    if (t == text_) return;
    text_ = std::move(t);
    syncLabel();
    onValueChanged.invoke(text_);
}

bool InputField::type(const std::string& chars) {
    if (!focused_ || !isInteractable()) return false;
    setText(text_ + chars);
    return true;
}

bool InputField::backspace() {
    if (!focused_ || !isInteractable() || text_.empty()) return false;
    std::string t = text_;
    size_t i = t.size() - 1;
    while (i > 0 && continuation(t[i])) --i;
    t.resize(i);
    setText(std::move(t));
    return true;
}

void InputField::activateInputField() {
    if (isInteractable()) focused_ = true;
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls endEdit() again does not notify twice.
    focused_ = false;
    onEndEdit.invoke(text_);
}

bool InputField::click() {
    if (!isInteractable()) return false;
    focused_ = true;
    return true;
}

void InputField::OnPointerClick(PointerEventData&) { click(); }

void InputField::Update() {
    if (!focused_) return;
    Input& in = world().input();
    if (in.keyDown(Key::Return)) {
        endEdit();
        return;
    }
    // A press anywhere else ends the edit, as leaving a text box does on a phone.
    if (in.pointerDown()) {
        auto* rt = gameObject().getComponent<RectTransform>();
        Canvas* c = rt ? rt->rootCanvas() : nullptr;
        // Without a RectTransform or a canvas, a press at any position counts as outside.
        if (!rt || !c || !rt->canvasRect().contains(c->screenToCanvas(in.pointerPosition())))
            endEdit();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    endEdit();
}

std::vector<InputField*> focusedInputFields(World& world) {
    std::vector<InputField*> out;
    for (const auto& obj : world.objects()) {
        if (obj->destroyPending() || !obj->activeInHierarchy()) continue;
        for (InputField* f : obj->getComponents<InputField>())
            if (f->isFocused()) out.push_back(f);
    }
    return out;
}

}  // namespace zg
