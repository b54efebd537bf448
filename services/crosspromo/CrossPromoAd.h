#pragma once
// The records of the two cross-promotion documents: the settings document is an array of
// StringKVP, the ads list an array of CrossPromoAd. Plain values, copied freely.
#include <string>
#include <vector>

namespace zg {

struct StringKVP {
    std::string key;  // not read
    std::string value;
};

struct CrossPromoAd {
    std::string appName;
    std::string linkToIcon;
    std::string linkToGoogleStore;
    std::string linkToAppleStore;
    std::vector<std::string> linksToVideo;  // at least one once parsed
    int priority = 0;                       // 0 or more once parsed

    bool empty() const { return appName.empty(); }
};

}  // namespace zg
