#pragma once
// Readers of the two cross-promotion documents, strict about their shapes: anything but a JSON
// array of the expected records is refused with a reason. Records that are well typed but
// unusable (no video, a negative or absurd priority, a name that cannot be shown) are dropped
// one by one with a log line, and the rest of the list is kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/crosspromo/CrossPromoAd.h"

namespace zg::crosspromo {

// Bounds on what the server may send; past them a record is dropped.
inline constexpr int kMaxPriority = 1'000'000;
inline constexpr size_t kMaxNameBytes = 200;
inline constexpr size_t kMaxRecords = 500;
inline constexpr size_t kMaxVideosPerGame = 32;

// nullopt and `why` when the text is not an array of objects with a string "value" (and, when
// present, a string "key").
std::optional<std::vector<StringKVP>> parseSettings(std::string_view text, std::string* why);
// The first record's value as a decimal integer (optional minus, digits only, within int);
// nullopt for an empty list or any other text.
std::optional<int> settingsVersion(const std::vector<StringKVP>& settings);
// nullopt and `why` when the text is not an array of objects whose fields have the documented
// types.
std::optional<std::vector<CrossPromoAd>> parseAdsList(std::string_view text, std::string* why);

}  // namespace zg::crosspromo
