/*
 * Writes text to a label, or does nothing when its handle yields none.
 */
#include "services/crosspromo/CrossPromoDebugger.h"

#include "platform/Text.h"

namespace zg {

void CrossPromoDebugger::SetText(const Ref<Text>& textObject, const std::string& text) {
    if (Text* t = textObject.get()) t->setText(text);
}

}  // namespace zg
