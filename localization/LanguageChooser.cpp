/*
 * Lets the dropdown hold the current choice for both ways of picking a language. A button press
 * only selects an index in the dropdown, and the listener wired to the dropdown then redraws the
 * tints, refreshes the labels and runs afterChange. The buttons keep no language state of their
 * own, so showChoice can rebuild their look from the dropdown's value at any moment.
 */
#include "localization/LanguageChooser.h"

#include "localization/LocalizationBuilder.h"
#include "platform/Button.h"
#include "platform/Dropdown.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace zg {

void LanguageChooser::Start() { Setup(); }

void LanguageChooser::Setup() {
    // The flag is set before the dropdown is checked, so listeners are added at most once and a
    // missing dropdown is reported once.
    if (wired_) return;
    wired_ = true;
    Dropdown* d = dropdown.get();
    if (!d) {
        Log::warning(cat("LanguageChooser on \"", gameObject().name(), "\" has no dropdown"));
        return;
    }
    // afterChange may load a scene that destroys this chooser: mark the choice first.
    wireLanguageDropdown(*d, [self = Ref<LanguageChooser>(*this), after = afterChange] {
        LanguageChooser* c = self.get();
        if (!c) return;
        c->showChoice();
        // Objects that survive scene loads (the consent panel) are not rebuilt by a reload.
        refreshLocalizedLabels(c->world());
        // Nothing of the chooser is touched after this call. The function is the listener's own
        // copy, taken when Setup ran, so assigning afterChange later has no effect.
        if (after) after();
    });
    for (size_t i = 0; i < options.size(); ++i) {
        Button* b = options[i].get();
        if (!b) continue;
        const int id = static_cast<int>(i);
        if (i < d->options().size()) {
            if (Text* t = b->gameObject().getComponentInChildren<Text>(true))
                t->setText(d->options()[i]);
        } else {
            b->gameObject().setActive(false);  // no table for it
        }
        b->onClick.addListener([ref = dropdown, id] {
            if (Dropdown* dd = ref.get()) dd->select(id);
        });
    }
    showChoice();
}

void LanguageChooser::showChoice() {
    const Dropdown* d = dropdown.get();
    for (size_t i = 0; i < options.size(); ++i)
        if (Button* b = options[i].get())
            if (Image* face = b->getComponent<Image>())
                face->color = d && d->value() == static_cast<int>(i) ? kChosen : kOther;
}

}  // namespace zg
