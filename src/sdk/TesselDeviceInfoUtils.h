#pragma once

#include <string>

namespace tt::sdk {

class TesselDeviceInfoUtils {
public:
    // A random identifier made on first use and kept in the store (SDK key "DEVICE_ID"), so it
    // is stable for this install and never the machine's own id. Any thread.
    static std::string GetDeviceId();
    // A fresh random 128-bit id as lower-case UUID text (version 4 layout).
    static std::string NewRandomId();
};

}  // namespace tt::sdk
