/*
 * Loads shared libraries on demand and looks up functions in them by name. entry() walks the
 * candidates from searchPath(), keeps the first handle that loads, and reuses it for later lookups
 * in the same module. Failure gives a null pointer and a message listing what was tried.
 */
#include "app/BackEndModules.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace zg::app::modules {
namespace {

// Held for all of entry(), so two threads cannot load the same module at once or change the table
// together.
std::mutex gMutex;
std::map<std::string, void*> gLoaded;  // never closed: SDL and its drivers do not unload cleanly

std::filesystem::path executableDir() {
    // Failure yields an empty path instead of an exception, and searchPath() then offers no
    // candidates.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::vector<std::string> searchPath(const std::string& module) {
    const std::string file = module + ".so";
    // A non-empty variable replaces the default places; it does not add to them.
    if (const char* dir = std::getenv("ZINGAROO_MODULES"); dir && *dir)
        return {(std::filesystem::path(dir) / file).string()};
    const auto bin = executableDir();
    if (bin.empty()) return {};
    return {(bin / file).string(), (bin / ZG_MODULES_FROM_BIN / file).lexically_normal().string()};
}

void* entry(const char* module, const char* name, std::string& error) {
    std::lock_guard lock(gMutex);
    void*& handle = gLoaded[module];
    if (!handle) {
        std::string tried;
        for (const std::string& path : searchPath(module)) {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) {
                tried += (tried.empty() ? "" : ", ") + path + " (missing)";
                continue;
            }
            // Bound at once: a module that does not match the executable fails here, not later.
            handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle) break;
            const char* why = dlerror();
            tried += (tried.empty() ? "" : ", ") + path + " (" + (why ? why : "cannot load") + ")";
        }
        if (!handle) {
            // Drops the empty slot made by the lookup above; `handle` refers into it and must not
            // be used afterwards.
            gLoaded.erase(module);
            error = std::string("the back-end module ") + module + " cannot be loaded; tried " +
                    (tried.empty() ? std::string("nowhere (executable not found)") : tried);
            return nullptr;
        }
    }
    dlerror();
    void* symbol = dlsym(handle, name);
    if (!symbol) error = std::string("the back-end module ") + module + " has no " + name;
    return symbol;
}

}  // namespace zg::app::modules
