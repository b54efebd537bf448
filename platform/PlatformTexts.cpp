#include "platform/PlatformTexts.h"

#include "platform/WorldLocal.h"

namespace zg::platformtexts {
namespace {
// Installed as a service is: per world where the world keeps its own.
WorldFallback<Translator> gInstalled;
Translator& installed() { return gInstalled.get(); }
WorldFallback<unsigned> gRevision;
}  // namespace

void setTranslator(Translator translator) {
    installed() = std::move(translator);
    languageChanged();
}

void languageChanged() { ++gRevision.get(); }
unsigned revision() { return gRevision.get(); }

std::string text(std::string_view key) {
    if (const Translator& t = installed())
        if (std::optional<std::string> found = t(key)) return *found;
    return std::string(key);
}

}  // namespace zg::platformtexts
