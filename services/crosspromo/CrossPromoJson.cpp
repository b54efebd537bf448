/*
 * Turns the text of the two server documents into plain records, without throwing on malformed
 * JSON. Both readers first go through parseArray, then check each record's field types with
 * readString. A wrong type refuses the whole document and fills `why`, while a well-typed ad with
 * unusable values is only logged and skipped. settingsVersion works on the parsed settings and
 * reads nothing but the first record.
 */
#include "services/crosspromo/CrossPromoJson.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zg::crosspromo {
namespace {

using nlohmann::json;

std::optional<json> parseArray(std::string_view text, std::string* why) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (why) *why = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        if (why) *why = "not a JSON array";
        return std::nullopt;
    }
    return doc;
}

// On failure `out` is left as it was, and `why` may be null.
bool readString(const json& record, const char* field, std::string& out, std::string* why,
                size_t index) {
    auto it = record.find(field);
    if (it == record.end() || !it->is_string()) {
        if (why) *why = cat("record ", index, ": \"", field, "\" is not a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool showableName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    // The limit counts bytes, not characters. Reading them as unsigned matters: as signed chars
    // the bytes of non-ASCII UTF-8 letters would be negative and fail the test as control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

std::optional<std::vector<StringKVP>> parseSettings(std::string_view text, std::string* why) {
    auto doc = parseArray(text, why);
    if (!doc) return std::nullopt;
    std::vector<StringKVP> out;
    size_t i = 0;
    for (const json& record : *doc) {
        if (!record.is_object()) {
            if (why) *why = cat("record ", i, " is not an object");
            return std::nullopt;
        }
        StringKVP kvp;
        // A missing key is accepted and stays empty, but a key of another type refuses the
        // document.
        if (record.contains("key") && !readString(record, "key", kvp.key, why, i))
            return std::nullopt;
        if (!readString(record, "value", kvp.value, why, i)) return std::nullopt;
        out.push_back(std::move(kvp));
        ++i;
    }
    return out;
}

std::optional<int> settingsVersion(const std::vector<StringKVP>& settings) {
    if (settings.empty()) return std::nullopt;
    const std::string& v = settings.front().value;
    if (v.empty() || v == "-") return std::nullopt;
    int out = 0;
    const char* end = v.data() + v.size();
    auto [ptr, ec] = std::from_chars(v.data(), end, out);
    // Both tests are needed: "12a" parses as 12 but stops before the end, while "99999999999" is
    // consumed whole and reports out of range.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
}

std::optional<std::vector<CrossPromoAd>> parseAdsList(std::string_view text, std::string* why) {
    auto doc = parseArray(text, why);
    if (!doc) return std::nullopt;
    std::vector<CrossPromoAd> out;
    size_t i = 0;
    for (const json& record : *doc) {
        if (!record.is_object()) {
            if (why) *why = cat("record ", i, " is not an object");
            return std::nullopt;
        }
        CrossPromoAd ad;
        // Types are checked before any value, so one mistyped field refuses the list even if its
        // record would have been dropped anyway.
        if (!readString(record, "appName", ad.appName, why, i) ||
            !readString(record, "linkToIcon", ad.linkToIcon, why, i) ||
            !readString(record, "linkToGoogleStore", ad.linkToGoogleStore, why, i) ||
            !readString(record, "linkToAppleStore", ad.linkToAppleStore, why, i))
            return std::nullopt;
        auto videos = record.find("linksToVideo");
        if (videos == record.end() || !videos->is_array()) {
            if (why) *why = cat("record ", i, ": \"linksToVideo\" is not an array");
            return std::nullopt;
        }
        for (const json& v : *videos) {
            if (!v.is_string()) {
                if (why) *why = cat("record ", i, ": a video address is not a string");
                return std::nullopt;
            }
            ad.linksToVideo.push_back(v.get<std::string>());
        }
        auto priority = record.find("priority");
        // A number written as 5.0 is a float and is refused, as is an integer too large for 64
        // bits, which the library reads as a float.
        if (priority == record.end() || !priority->is_number_integer()) {
            if (why) *why = cat("record ", i, ": \"priority\" is not an integer");
            return std::nullopt;
        }
        // An unsigned value above LLONG_MAX would turn negative in a plain cast. Clamped, it stays
        // large and is dropped below as over kMaxPriority.
        const long long p = priority->is_number_unsigned()
                                ? static_cast<long long>(std::min<unsigned long long>(
                                      priority->get<unsigned long long>(), LLONG_MAX))
                                : priority->get<long long>();
        // Counted before the drops below, so the index in messages is the record's place in the
        // document, not in the result; hence i - 1 in the next warning.
        ++i;
        if (!showableName(ad.appName)) {
            Log::warning(cat("cross promo: record ", i - 1, " dropped: its name is empty, longer ",
                             "than ", kMaxNameBytes, " bytes or holds control characters"));
            continue;
        }
        if (ad.linksToVideo.empty() || ad.linksToVideo.size() > kMaxVideosPerGame) {
            Log::warning(cat("cross promo: \"", ad.appName, "\" dropped: ", ad.linksToVideo.size(),
                             " video addresses"));
            continue;
        }
        if (p < 0 || p > kMaxPriority) {
            Log::warning(cat("cross promo: \"", ad.appName, "\" dropped: priority ", p,
                             " is outside 0-", kMaxPriority));
            continue;
        }
        // Only kept records count towards the limit. Once it is full, the next usable record ends
        // the loop, and those after it are not even type-checked.
        if (out.size() >= kMaxRecords) {
            Log::warning(cat("cross promo: records past ", kMaxRecords, " dropped"));
            break;
        }
        // The range check above makes this narrowing lossless.
        ad.priority = static_cast<int>(p);
        out.push_back(std::move(ad));
    }
    return out;
}

}  // namespace zg::crosspromo
