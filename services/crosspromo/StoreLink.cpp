/*
 * Screens a link's characters, scheme and length before handing it to the platform, so the opener
 * passes on nothing that the check rejects.
 */
#include "services/crosspromo/StoreLink.h"

#include <cctype>

#include "platform/Application.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"

namespace zg::crosspromo {

bool isOpenableStoreLink(const std::string& url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;  // no blanks or control characters anywhere
    if (isHttpUrl(url)) return url.find("://") + 3 < url.size();
    static const std::string market = "market://";
    if (url.size() <= market.size()) return false;
    for (size_t i = 0; i < market.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != market[i]) return false;
    return true;
}

bool openStoreLink(const std::string& url) {
    if (!isOpenableStoreLink(url)) {
        Log::warning(cat("cross promo: store address refused: \"", url, "\""));
        return false;
    }
    Application::openURL(url);
    return true;
}

}  // namespace zg::crosspromo
