#pragma once
// Opens a store page address that came from the server. Only http, https and market addresses
// are opened; anything else (file:, javascript:, a local path, a command) is refused and logged.
#include <string>

namespace zg::crosspromo {

bool isOpenableStoreLink(const std::string& url);
// True when the address was handed to the platform.
bool openStoreLink(const std::string& url);

}  // namespace zg::crosspromo
