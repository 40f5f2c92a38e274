/*
 * Turns instants into the decimal text kept in the key-value store and back, and sorts what is
 * found under a key into absent, readable or unreadable. Writing goes through EncodeDate to
 * PackDate, reading through DecodeDate to UnpackDate. Within the clamped range the two packing
 * functions must stay exact inverses, or dates already stored would change their meaning.
 */
#include "platform/foundation/time/DateText.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

namespace {

constexpr std::uint64_t kLow62 = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::int64_t kMaxTicks = kLastTicks.count() - kTicksAtYear1.count();  // since year 1
// A local date near year 1 can be up to 14 hours before it in UTC: such ticks are kept as
// their value modulo 2^62, which lands above the largest real tick count.
constexpr std::int64_t kEarliestTicks = -Ticks{std::chrono::hours{14}}.count();

void logUnreadableOnce(std::string_view key, std::string_view text) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> logged;
    {
        std::lock_guard guard(lock);
        // The lock covers just the set, which grows by one entry per bad key; the warning is
        // written after it is released.
        if (!logged.emplace(key).second) return;
    }
    log().warn("The date under {} cannot be read ('{}'); it is kept as it is", key, text);
}

}  // namespace

std::int64_t PackDate(Instant instant) {
    std::int64_t ticks = (instant.time_since_epoch() - kTicksAtYear1).count();
    ticks = std::clamp<std::int64_t>(ticks, kEarliestTicks, kMaxTicks);
    // A negative count wraps here: -1 tick becomes 2^62 - 1. The mask also clears bit 62, so
    // adding kLocalKind leaves the top two bits as 1 0.
    const std::uint64_t low = static_cast<std::uint64_t>(ticks) & kLow62;
    return static_cast<std::int64_t>(kLocalKind | low);
}

std::optional<Instant> UnpackDate(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    if ((bits >> 62) != 0b10) return std::nullopt;
    auto ticks = static_cast<std::int64_t>(bits & kLow62);
    // Undoes the wrap: 2^62 - 1 is above kMaxTicks and becomes -1 again. Numbers between the two
    // valid ranges land below kEarliestTicks and are refused next.
    if (ticks > kMaxTicks) ticks -= static_cast<std::int64_t>(kLow62 + 1);
    if (ticks < kEarliestTicks) return std::nullopt;
    return Instant{kTicksAtYear1 + Ticks{ticks}};
}

std::string EncodeDate(Instant instant) {
    return std::to_string(PackDate(instant));
}

std::optional<Instant> DecodeDate(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, packed);
    // from_chars stops at the first character it cannot use and still reports success, so "12x" is
    // refused only by the end check; a number too big for 64 bits sets ec.
    if (ec != std::errc{} || at != end) return std::nullopt;
    return UnpackDate(packed);
}

StoredDate ReadStoredDate(const KeyValueStore& store, std::string_view key) {
    // Asked first so that an empty text that is present counts as Unreadable, not as Absent, which
    // ReadStoredDateOrStoreNow would overwrite.
    if (!store.has(key)) return {};
    const std::string text = store.getText(key);
    if (auto value = DecodeDate(text)) return {StoredDate::State::Readable, *value};
    logUnreadableOnce(key, text);
    return {StoredDate::State::Unreadable, {}};
}

void WriteStoredDate(KeyValueStore& store, std::string_view key, Instant value) {
    store.setText(key, EncodeDate(value));
}

std::optional<Instant> ReadStoredDateOrStoreNow(KeyValueStore& store, std::string_view key) {
    const StoredDate stored = ReadStoredDate(store, key);
    switch (stored.state) {
    case StoredDate::State::Readable:
        return stored.value;
    case StoredDate::State::Unreadable:
        return std::nullopt;
    case StoredDate::State::Absent:
        break;
    }
    // Reached for Absent alone. One clock reading serves both the store and the caller.
    const Instant now = WallClock::Now();
    WriteStoredDate(store, key, now);
    return now;
}

}  // namespace tt::platform
