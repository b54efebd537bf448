#pragma once
// Reads one language table. The document's root element is <Language ID="n" LANG="name">; every
// direct child element, whatever its name, is one entry: its "key" attribute and all the text
// inside it (nested elements' text included). Stateless.
#include <optional>
#include <string>
#include <string_view>

#include "localization/Language.h"

namespace zg {

class LanguageDocument {
public:
    struct Result {
        std::optional<Language> language;  // empty when the document was rejected
        std::string error;                 // why it was rejected
    };

    // Rejects a document that is not well-formed, whose root is not "Language", lacks "ID" or
    // "LANG", has a non-integer "ID", or has a child element without "key".
    static Result parse(std::string_view xml);
    // Decimal integer with optional sign and surrounding blanks; nullopt otherwise.
    static std::optional<int> parseId(std::string_view text);
};

}  // namespace zg
