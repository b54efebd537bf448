#pragma once
// Where the game's data files (language tables, name list) are found at run time. The root is,
// in order: the folder named by the environment variable ZINGAROO_ASSETS, the source tree's
// assets/ folder compiled into the build, or ./assets. Stateless; safe to call at any time.
#include <optional>
#include <string>
#include <string_view>

namespace zg {

class AssetPaths {
public:
    // The assets root folder, without a trailing slash.
    static std::string root();
    // root() + "/" + relative.
    static std::string resolve(std::string_view relative);
    // The whole file as bytes; nullopt (logged) when it cannot be read.
    static std::optional<std::string> readText(std::string_view relative);
};

}  // namespace zg
