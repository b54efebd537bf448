#include "localization/AssetPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace zg {

std::vector<std::string> AssetPaths::candidates() {
    std::vector<std::string> out;
    if (const char* env = std::getenv("ZINGAROO_ASSETS"); env && *env) out.emplace_back(env);
    // An installed or moved game finds its data beside itself, or in its prefix's share folder.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        const std::filesystem::path dir = exe.parent_path();
        out.push_back((dir / "assets").string());
        out.push_back((dir.parent_path() / "share" / "zingaroo" / "assets").string());
    }
#ifdef ZG_ASSETS_DIR
    // The build tree running next to its sources.
    out.emplace_back(ZG_ASSETS_DIR);
#endif
#ifdef ZG_INSTALL_ASSETS_DIR
    out.emplace_back(ZG_INSTALL_ASSETS_DIR);  // the executable copied out of its installed tree
#endif
    out.emplace_back("./assets");
    return out;
}

std::string AssetPaths::root() {
    // The variable is taken as given, so a wrong one shows in the missing-asset line.
    if (const char* env = std::getenv("ZINGAROO_ASSETS"); env && *env) return env;
    const std::vector<std::string> all = candidates();
    std::error_code ec;
    for (const std::string& c : all)
        if (std::filesystem::is_directory(std::filesystem::path(c) / "localization", ec)) return c;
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
