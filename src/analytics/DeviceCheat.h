#pragma once

// The one test of the DEVICE_CHEAT setting: is this device listed? Used by the SDK log switch
// and by the cheat tools.

#include <string_view>

namespace tt::analytics {

inline constexpr std::string_view kDeviceCheatKey = "DEVICE_CHEAT";

// The list is split at commas, semicolons and white space; each piece is compared whole with
// the device id. An empty id never matches, so an empty or blank list switches nothing on.
bool DeviceCheatListed(std::string_view list, std::string_view deviceId);

}  // namespace tt::analytics
