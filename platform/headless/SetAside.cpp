/*
 * Gets a damaged file out of the way under a name that no existing file has.
 */
#include "platform/headless/SetAside.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"

namespace zg {

std::string setAsideDamaged(const std::string& file, const std::string& why) {
    namespace fs = std::filesystem;
    const std::string base = cat(file, ".damaged-", static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    std::error_code ec;
    // A second file damaged within the same second would get the same name, so it becomes "-1",
    // the next "-2".
    for (int n = 1; fs::exists(aside, ec); ++n) aside = cat(base, "-", n);
    fs::rename(file, aside, ec);
    if (ec) {
        Log::error(cat(file, " is damaged (", why, ") and cannot be moved aside: ", ec.message()));
        return {};
    }
    Log::error(cat(file, " is damaged (", why, "); moved aside to ", aside));
    return aside;
}

}  // namespace zg
