#pragma once
// Where the game's data files (language tables, name list) are found at run time. The root is
// the folder named by the environment variable ZINGAROO_ASSETS when set; else the first of these
// that holds a localization/ folder: assets/ next to the executable, ../share/zingaroo/assets
// from the executable's folder (an installed tree, wherever it was moved), the source tree's
// assets/ compiled in (a build tree), the install prefix's share folder compiled in, ./assets.
// Stateless; safe to call at any time.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zg {

class AssetPaths {
public:
    // The assets root folder, without a trailing slash.
    static std::string root();
    // Every folder root() considers, in order.
    static std::vector<std::string> candidates();
    // root() + "/" + relative.
    static std::string resolve(std::string_view relative);
    // The whole file as bytes; nullopt (logged) when it cannot be read.
    static std::optional<std::string> readText(std::string_view relative);
};

}  // namespace zg
