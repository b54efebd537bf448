#include "platform/PlatformTexts.h"

namespace zg::platformtexts {
namespace {
Translator& installed() {
    static Translator t;
    return t;
}
}  // namespace

void setTranslator(Translator translator) { installed() = std::move(translator); }

std::string text(std::string_view key) {
    if (const Translator& t = installed())
        if (std::optional<std::string> found = t(key)) return *found;
    return std::string(key);
}

}  // namespace zg::platformtexts
