#pragma once
// Where the cross-promotion cache lives and how files get there. Names from the server never
// reach a path as they are: a file's name is the game's name reduced to letters, digits, '-'
// and '_' (at most 40) plus a hash of the whole name, always inside
// <data folder>/crosspromo/. Files are written to a temporary name and renamed into place only
// when complete, so a killed run never leaves half a video or icon to be reused.
#include <memory>
#include <string>
#include <string_view>

#include "platform/HttpClient.h"

namespace zg::crosspromo {

// <data folder>/crosspromo (created on demand).
std::string cacheFolder();
// Letters, digits, '-' and '_' of the name (at most 40), then '-' and 16 hex digits of its hash.
std::string fileStem(std::string_view appName);
// The video file of a game and a video index: cacheFolder()/<stem><index>.mp4.
std::string videoFilePath(std::string_view appName, int index);
// The icon file of a game: cacheFolder()/<stem>_icon.png.
std::string iconFilePath(std::string_view appName);

// A regular, non-empty file.
bool fileReady(const std::string& path);
// Deletes the file if it exists; true when one was deleted.
bool deleteFile(const std::string& path);
// Writes to path + ".part", flushes, renames over `path`; false (logged, nothing left) on any
// fault. `path` must be inside cacheFolder().
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// One download per cache file: a request for a path already being fetched joins that request.
// Entries leave when the request is done and taken.
std::shared_ptr<HttpRequest> fetchOnce(const std::string& path, const std::string& url,
                                       const HttpLimits& limits);
// Forgets finished requests (called when a caller has dealt with its result).
void releaseFetch(const std::string& path);

// Limits of the three kinds of download.
HttpLimits documentLimits();
HttpLimits videoLimits();
HttpLimits iconLimits();
// Tests shorten the time-outs and sizes; the defaults come back with resetLimits().
void setLimits(const HttpLimits& document, const HttpLimits& video, const HttpLimits& icon);
void resetLimits();

}  // namespace zg::crosspromo
