#pragma once
// The back ends a headless run never needs (the window with its GL and sound, video decoding,
// HTTP) are shared modules opened on first use, so a headless run maps none of SDL, GL, FFmpeg
// or libcurl. A module is looked for in $ZINGAROO_MODULES when set (only there), else beside the
// executable (the build tree), then in the install tree's module folder.
#include <string>
#include <vector>

namespace zg::app::modules {

inline constexpr const char* kWindow = "zingaroo-window";  // SDL window, GL ES renderer, sound
inline constexpr const char* kVideo = "zingaroo-video";    // FFmpeg video decoding
inline constexpr const char* kNet = "zingaroo-net";        // libcurl HTTP

// Where `module` is looked for, in order.
std::vector<std::string> searchPath(const std::string& module);

// The entry point `entry` of `module`, loading it on first use (it stays loaded); nullptr with a
// line saying which files were tried and why they failed in `error`.
void* entry(const char* module, const char* entry, std::string& error);

}  // namespace zg::app::modules
