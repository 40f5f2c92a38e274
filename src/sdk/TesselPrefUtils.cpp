/*
 * Bridges the typed templates and the current runtime's preference store, passing plain text both
 * ways. Each call looks the runtime up afresh. Without one, reads report Unknown and writes return
 * false, so callers end up with their defaults and nothing is stored.
 */
#include "sdk/TesselPrefUtils.h"

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/detail/PrefStore.h"

namespace tt::sdk {

TesselPrefUtils::Known TesselPrefUtils::lookup(std::string_view key, std::string* text) {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) return Known::Unknown;
    switch (runtime->prefs().lookup(key, text)) {
    case detail::PrefStore::Known::Present:
        return Known::Present;
    case detail::PrefStore::Known::Absent:
        return Known::Absent;
    // Unknown must not be folded into Absent: GetOrSet would then save its default over a value
    // that merely could not be read in time.
    case detail::PrefStore::Known::Unknown:
        break;
    }
    return Known::Unknown;
}

bool TesselPrefUtils::saveText(std::string_view key, std::string_view text) {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->prefs().save(key, text);
}

bool TesselPrefUtils::SaveBatch(std::function<Batch()> produce) {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->prefs().saveBatch(std::move(produce));
}

bool TesselPrefUtils::Delete(std::string_view key) {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->prefs().remove(key);
}

void TesselPrefUtils::logBadValue(std::string_view key, std::string_view text,
                                  std::string_view why) {
    std::string line = "Unreadable value under ";
    line += kPrefix;
    line += key;
    line += " (\"";
    // At most 64 bytes of the stored text reach the log; shorter text is logged whole.
    line += text.substr(0, 64);
    line += "\"): ";
    line += why;
    TesselLogUtils::Error(line);
}

}  // namespace tt::sdk
