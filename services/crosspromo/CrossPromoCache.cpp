/*
 * Maps game names to cache paths, writes finished files and tracks the downloads in flight. A
 * caller asks for a path, tests it with fileReady, and if nothing is there calls fetchOnce, waits
 * for the request, calls releaseFetch and hands the body to writeFileAtomically. Requests are
 * keyed by the target path, not the address, so callers that want the same file share one
 * download. The limits are process-wide values handed out as copies.
 */
#include "services/crosspromo/CrossPromoCache.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/WorldLocal.h"

namespace zg::crosspromo {
namespace {

namespace fs = std::filesystem;

HttpLimits defaultDocumentLimits() {
    HttpLimits l;
    l.maxBytes = 256 * 1024;
    l.connectTimeoutSeconds = 10;
    l.totalTimeoutSeconds = 20;
    return l;
}
HttpLimits defaultVideoLimits() {
    HttpLimits l;
    l.maxBytes = 16 * 1024 * 1024;
    l.connectTimeoutSeconds = 10;
    l.totalTimeoutSeconds = 120;
    return l;
}
HttpLimits defaultIconLimits() {
    HttpLimits l;
    l.maxBytes = 1024 * 1024;
    l.connectTimeoutSeconds = 10;
    l.totalTimeoutSeconds = 30;
    return l;
}

HttpLimits g_document = defaultDocumentLimits();
HttpLimits g_video = defaultVideoLimits();
HttpLimits g_icon = defaultIconLimits();

// Requests belong to the HTTP client they were sent through, kept as it is.
WorldFallback<std::map<std::string, std::shared_ptr<HttpRequest>>> gInFlight;
std::map<std::string, std::shared_ptr<HttpRequest>>& inFlight() { return gInFlight.get(); }

// The result is part of file names on disk, so changing either constant would orphan every file
// already cached.
uint64_t fnv1a(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Normalizing first resolves ".." as text, without touching the disk. The parent must equal the
// folder exactly, so a file in a subfolder is refused too.
bool insideCache(const std::string& path) {
    const fs::path folder = fs::path(cacheFolder()).lexically_normal();
    const fs::path p = fs::path(path).lexically_normal();
    return p.parent_path() == folder;
}

}  // namespace

std::string cacheFolder() {
    const std::string folder = (fs::path(Application::dataPath()) / "crosspromo").string();
    std::error_code ec;
    // An error is not reported here; it shows later, when opening the temporary file fails and is
    // logged.
    fs::create_directories(folder, ec);
    return folder;
}

std::string fileStem(std::string_view appName) {
    std::string stem;
    for (char c : appName) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (keep && stem.size() < 40) stem += c;
    }
    // The hash keeps apart names with equal stems: "A B" and "AB" both reduce to "AB". Dash, 16
    // digits and terminator take 18 of the 20 bytes.
    char hash[20];
    std::snprintf(hash, sizeof hash, "-%016llx", static_cast<unsigned long long>(fnv1a(appName)));
    return stem + hash;
}

std::string videoFilePath(std::string_view appName, int index) {
    return (fs::path(cacheFolder()) / cat(fileStem(appName), index, ".mp4")).string();
}

std::string iconFilePath(std::string_view appName) {
    return (fs::path(cacheFolder()) / (fileStem(appName) + "_icon.png")).string();
}

bool fileReady(const std::string& path) {
    std::error_code ec;
    // On an error file_size returns the largest value, which passes "> 0", so ec has to be tested
    // last.
    return !path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (!insideCache(path)) {
        Log::error(cat("cross promo: refused to write outside the cache: ", path));
        return false;
    }
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::error(cat("cross promo: cannot write ", temp));
        return false;
    }
    // Buffered bytes may fail to reach the disk only at the flush or the close, so all three
    // results count.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !flushed || !closed) {
        fs::remove(temp, ec);
        Log::error(cat("cross promo: writing ", path, " failed"));
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        Log::error(cat("cross promo: cannot move ", temp, " into place"));
        return false;
    }
    return true;
}

std::shared_ptr<HttpRequest> fetchOnce(const std::string& path, const std::string& url,
                                       const HttpLimits& limits) {
    auto& m = inFlight();
    auto it = m.find(path);
    // A finished request is not joined, so a retry after a failure sends a new one. A changed
    // address also replaces the entry, while holders of the old request keep it alive through
    // their own pointer.
    if (it != m.end() && it->second->url() == url && !it->second->isDone()) return it->second;
    auto r = HttpClient::current().get(url, limits);
    m[path] = r;
    return r;
}

void releaseFetch(const std::string& path) {
    auto& m = inFlight();
    auto it = m.find(path);
    // An unfinished entry stays, since it may be a newer request that replaced the caller's.
    if (it != m.end() && it->second->isDone()) m.erase(it);
}

HttpLimits documentLimits() { return g_document; }
HttpLimits videoLimits() { return g_video; }
HttpLimits iconLimits() { return g_icon; }

void setLimits(const HttpLimits& document, const HttpLimits& video, const HttpLimits& icon) {
    g_document = document;
    g_video = video;
    g_icon = icon;
}

void resetLimits() {
    g_document = defaultDocumentLimits();
    g_video = defaultVideoLimits();
    g_icon = defaultIconLimits();
}

}  // namespace zg::crosspromo
