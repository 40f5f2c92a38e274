#pragma once

// The stored form of a date-time: the decimal text of a signed 64-bit number whose low 62 bits
// are the instant as UTC ticks (100 ns) since 0001-01-01 00:00 and whose top two bits are 1 0
// (so the number is negative). It is read back as local time by whoever shows it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/time/WallClock.h"

namespace tt::platform {

class KeyValueStore;

// The ticks of 0001-01-01 00:00 UTC on the Instant scale, and the last instant of 9999.
inline constexpr Ticks kTicksAtYear1{-621355968000000000LL};
inline constexpr Ticks kLastTicks{2534023007999999999LL};

// The packed number of an instant. Instants outside years 1..9999 (UTC, give or take a zone
// offset) are clamped to that range.
std::int64_t PackDate(Instant instant);
// The instant of a packed number; nullopt unless its top bits are 1 0 and it holds a time
// within years 1..9999.
std::optional<Instant> UnpackDate(std::int64_t packed);

std::string EncodeDate(Instant instant);
// Exactly an optional '-' and decimal digits of a 64-bit number, nothing around them.
std::optional<Instant> DecodeDate(std::string_view text);

// A date kept in the key-value store under its own key.
struct StoredDate {
    enum class State { Absent, Readable, Unreadable };
    State state = State::Absent;
    Instant value{};

    bool readable() const { return state == State::Readable; }
};

// Reads the date under key. A value that is there but does not decode (wrong text, stored as
// a number) is Unreadable and logged once per key for the run; it is left as it is.
StoredDate ReadStoredDate(const KeyValueStore& store, std::string_view key);
void WriteStoredDate(KeyValueStore& store, std::string_view key, Instant value);
// The date under key; when absent, now is stored and returned. An unreadable value gives
// nullopt and is kept (the reader decides what an unreadable date means).
std::optional<Instant> ReadStoredDateOrStoreNow(KeyValueStore& store, std::string_view key);

}  // namespace tt::platform
