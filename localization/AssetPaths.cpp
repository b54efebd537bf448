#include "localization/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace zg {

std::string AssetPaths::root() {
    if (const char* env = std::getenv("ZINGAROO_ASSETS"); env && *env) return env;
#ifdef ZG_ASSETS_DIR
    // The compiled-in path only helps while the build runs next to its sources.
    std::error_code ec;
    if (std::filesystem::is_directory(ZG_ASSETS_DIR, ec)) return ZG_ASSETS_DIR;
#endif
    return "./assets";
}

std::string AssetPaths::resolve(std::string_view relative) {
    std::string path = root();
    if (!path.empty() && path.back() != '/') path += '/';
    path += relative;
    return path;
}

std::optional<std::string> AssetPaths::readText(std::string_view relative) {
    const std::string path = resolve(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error(cat("asset missing: ", path, " (set ZINGAROO_ASSETS to the assets folder)"));
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace zg
