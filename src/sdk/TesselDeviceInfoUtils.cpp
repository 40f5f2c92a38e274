/*
 * Hands out a per-install identifier: it is read from the preference store, or made from random
 * bytes and saved when the store has none.
 */
#include "sdk/TesselDeviceInfoUtils.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "sdk/TesselPrefUtils.h"

namespace tt::sdk {

std::string TesselDeviceInfoUtils::NewRandomId() {
    std::random_device entropy;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t word = entropy();
        // Low byte first: the word 0x11223344 fills four bytes as 44 33 22 11.
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The high digit of byte 6 becomes 4 (0xab gives 0x4b); below, the top two bits of byte 8
    // become 10 (0xff gives 0xbf).
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

std::string TesselDeviceInfoUtils::GetDeviceId() {
    constexpr std::string_view kKey = "DEVICE_ID";
    std::string id;
    // Stays false when neither callback runs, which tells a missing id (known, but empty) from a
    // store that gave no answer.
    bool known = false;
    TesselPrefUtils::Compute<std::string>(
        kKey,
        [&](std::string stored) {
            id = std::move(stored);
            known = true;
        },
        [&] { known = true; });
    // Stored text of any other length can't be a dashed UUID, so it is replaced like a missing id.
    if (id.size() == 36) return id;
    std::string fresh = NewRandomId();
    // Only when the store answered: a time-out must not overwrite the real id later.
    if (known) TesselPrefUtils::Save(kKey, fresh);
    return fresh;
}

}  // namespace tt::sdk
