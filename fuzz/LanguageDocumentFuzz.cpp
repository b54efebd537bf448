// Feeds arbitrary bytes to the language table reader. Besides crashes and undefined behaviour it
// checks that every refusal names its reason, that an accepted table has no reason attached, and
// that reading the same bytes twice gives the same table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localization/LanguageDocument.h"

namespace {

bool same(const zg::Language& a, const zg::Language& b) {
    if (a.languageID != b.languageID || a.languageString != b.languageString ||
        a.textKeyValueList.size() != b.textKeyValueList.size())
        return false;
    for (size_t i = 0; i < a.textKeyValueList.size(); ++i)
        if (a.textKeyValueList[i].key != b.textKeyValueList[i].key ||
            a.textKeyValueList[i].value != b.textKeyValueList[i].value)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const zg::LanguageDocument::Result first = zg::LanguageDocument::parse(xml);
    if (first.language.has_value() == !first.error.empty()) std::abort();
    const zg::LanguageDocument::Result again = zg::LanguageDocument::parse(xml);
    if (first.language.has_value() != again.language.has_value() || first.error != again.error)
        std::abort();
    if (first.language && !same(*first.language, *again.language)) std::abort();
    return 0;
}
