/*
 * Turns the three flags into the fixed byte record and back. encode appends magic, version and
 * flag byte, then a checksum over those six bytes; decode undoes this and stops at the first check
 * that fails, so a caller gets either a fully checked record or nullopt.
 */
#include "services/consent/PlayerData.h"

#include <array>

namespace zg {
namespace {
constexpr std::array<uint8_t, 4> kMagic{'Z', 'G', 'P', 'D'};
constexpr uint8_t kAccepted = 1u << 0;
constexpr uint8_t kPersonalised = 1u << 1;
constexpr uint8_t kAnalytics = 1u << 2;
constexpr uint8_t kKnownFlags = kAccepted | kPersonalised | kAnalytics;

std::optional<PlayerData> fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<uint8_t> PlayerData::encode() const {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kVersion);
    // Accepted with analytics on but no personalised ads gives 1 | 4 = 5.
    out.push_back(static_cast<uint8_t>((hasAccepted ? kAccepted : 0) |
                                       (personalisedAds ? kPersonalised : 0) |
                                       (analyticsOn ? kAnalytics : 0)));
    // Must come before the checksum bytes are appended, because it covers everything in `out` so
    // far.
    const uint32_t crc = crc32(out);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

std::optional<PlayerData> PlayerData::decode(std::span<const uint8_t> bytes, std::string* error) {
    // Five bytes are enough to read magic and version. The exact length is tested after the
    // version, so a longer record of another version is reported as unsupported, not as having
    // trailing bytes.
    if (bytes.size() < kMagic.size() + 1) return fail(error, "record too short");
    for (size_t i = 0; i < kMagic.size(); ++i)
        if (bytes[i] != kMagic[i]) return fail(error, "not a consent record (bad magic)");
    if (bytes[4] != kVersion) return fail(error, "unsupported record version");
    if (bytes.size() < kEncodedSize) return fail(error, "record truncated");
    if (bytes.size() > kEncodedSize) return fail(error, "trailing bytes after record");
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(bytes[6 + i]) << (8 * i);
    if (stored != crc32(bytes.first(6))) return fail(error, "record checksum mismatch");
    const uint8_t flags = bytes[5];
    if (flags & ~kKnownFlags) return fail(error, "unknown flag bits in record");
    PlayerData d;
    d.hasAccepted = flags & kAccepted;
    d.personalisedAds = flags & kPersonalised;
    d.analyticsOn = flags & kAnalytics;
    return d;
}

}  // namespace zg
