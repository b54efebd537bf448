/*
 * Builds TextAsset values from a file or from memory; load sets the name before reading, so an
 * unloaded asset still says which path it stands for.
 */
#include "localization/TextAsset.h"

#include "localization/AssetPaths.h"

namespace zg {

TextAsset TextAsset::load(std::string_view relative) {
    TextAsset a;
    a.name = std::string(relative);
    if (auto text = AssetPaths::readText(relative)) {
        a.text = std::move(*text);
        a.loaded = true;
    }
    return a;
}

TextAsset TextAsset::fromString(std::string name, std::string text) {
    return TextAsset{std::move(name), std::move(text), true};
}

}  // namespace zg
