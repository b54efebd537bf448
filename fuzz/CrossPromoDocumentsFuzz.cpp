// Feeds arbitrary bytes to the two cross-promotion document readers as the server would send
// them. Besides crashes and undefined behaviour it checks that a refusal names its reason, that
// every record kept is usable (a name that can be shown, one to the allowed number of videos, a
// priority in range), that a version is read only from digits, and that the pick's intervals
// built from the kept priorities never run backwards or past 100.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "services/crosspromo/CrossPromoChances.h"
#include "services/crosspromo/CrossPromoJson.h"

using namespace zg;
using namespace zg::crosspromo;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string why;
    if (auto settings = parseSettings(text, &why)) {
        if (!why.empty()) std::abort();
        if (auto v = settingsVersion(*settings)) {
            const std::string& s = settings->front().value;
            for (size_t i = 0; i < s.size(); ++i)
                if (!(s[i] >= '0' && s[i] <= '9') && !(i == 0 && s[i] == '-')) std::abort();
        }
    } else if (why.empty()) {
        std::abort();
    }

    why.clear();
    if (auto ads = parseAdsList(text, &why)) {
        if (!why.empty() || ads->size() > kMaxRecords) std::abort();
        std::vector<int> priorities;
        for (const CrossPromoAd& ad : *ads) {
            if (ad.appName.empty() || ad.appName.size() > kMaxNameBytes) std::abort();
            for (unsigned char c : ad.appName)
                if (c < 0x20 || c == 0x7f) std::abort();
            if (ad.linksToVideo.empty() || ad.linksToVideo.size() > kMaxVideosPerGame) std::abort();
            if (ad.priority < 0 || ad.priority > kMaxPriority) std::abort();
            priorities.push_back(ad.priority);
        }
        const auto intervals = chanceIntervals(priorities);
        float last = 0;
        for (const ChanceInterval& iv : intervals) {
            if (iv.from != last || iv.to < iv.from || iv.to > 100.5f) std::abort();
            last = iv.to;
        }
        const int chosen = chooseByChance(intervals, 42.0f);
        if (chosen < 0 || (!intervals.empty() && chosen >= static_cast<int>(intervals.size())))
            std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    return 0;
}
