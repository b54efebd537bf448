// Feeds arbitrary bytes to the consent record reader. Besides crashes and undefined behaviour
// it checks that whatever the reader accepts is exactly what the writer would have written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "services/consent/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    if (auto record = zg::PlayerData::decode(bytes, &error)) {
        const std::vector<uint8_t> again = record->encode();
        if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    } else if (error.empty()) {
        std::abort();  // every refusal names its reason
    }
    return 0;
}
