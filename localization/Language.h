#pragma once
// The parsed form of one language table: its display name, its ID and its entries in document
// order. Keys need not be unique; lookups take the first match. Plain records owned by
// LocalizationManager::languages.
#include <string>
#include <vector>

namespace zg {

struct TextKeyValue {
    std::string key;
    std::string value;
};

struct Language {
    std::string languageString;  // display name, e.g. "简体中文"
    int languageID = 0;
    std::vector<TextKeyValue> textKeyValueList;
};

}  // namespace zg
