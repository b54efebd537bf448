#pragma once
// The consent record as it is written to "persistentDataPlayer.dat": three flags in a small
// versioned byte layout. Pure data and codec; no file access (see ConsentRecordFile).
//
// Layout, version 1 (10 bytes, integers little-endian):
//   0  4 bytes  magic "ZGPD"
//   4  1 byte   version (1)
//   5  1 byte   flags: bit 0 hasAccepted, bit 1 personalisedAds, bit 2 analyticsOn; others 0
//   6  4 bytes  CRC-32 (IEEE) of bytes 0..5
// Anything else (short, long, wrong magic, unknown version or flag bits, bad checksum) is
// unreadable: the reader never guesses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zg {

struct PlayerData {
    bool hasAccepted = false;
    bool personalisedAds = false;
    bool analyticsOn = false;

    bool operator==(const PlayerData&) const = default;

    static constexpr uint8_t kVersion = 1;
    static constexpr size_t kEncodedSize = 10;

    std::vector<uint8_t> encode() const;
    // The record in `bytes`, or nullopt with the reason in `error` (when given).
    static std::optional<PlayerData> decode(std::span<const uint8_t> bytes,
                                            std::string* error = nullptr);
};

// CRC-32 (IEEE 802.3, reflected, as zlib computes it).
uint32_t crc32(std::span<const uint8_t> bytes);

}  // namespace zg
