#pragma once
// A text resource of the game: a data file read whole, as the scene's fields hold it. `name` is
// the asset's path below the assets root (used in log lines); `text` its contents. A resource
// that could not be read has loaded == false and empty text. Plain value; copies are cheap
// enough for the small files the game ships.
#include <string>
#include <string_view>

namespace zg {

struct TextAsset {
    std::string name;
    std::string text;
    bool loaded = false;

    // Reads `relative` below the assets root; a missing file is logged and comes back unloaded.
    static TextAsset load(std::string_view relative);
    // A resource made in memory (tests, generated data).
    static TextAsset fromString(std::string name, std::string text);
};

}  // namespace zg
