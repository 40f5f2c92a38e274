#pragma once

#include <atomic>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

// The saves as the game writes them: a set that fails is tried once more, and a set that fails
// twice is counted, so the screens can tell the player that progress is not being kept; the
// next set that lands clears it. Reads and everything else go straight through.
// Safe from any thread, like the store it wraps.
class CheckedStore final : public KeyValueStore {
public:
    explicit CheckedStore(KeyValueStore& inner) : inner(inner) {}

    int getInt(std::string_view key, int fallback = 0) const override {
        return inner.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback = 0.0f) const override {
        return inner.getFloat(key, fallback);
    }
    std::string getText(std::string_view key, std::string_view fallback = {}) const override {
        return inner.getText(key, fallback);
    }
    bool setInt(std::string_view key, int value) override {
        return checked(inner.setInt(key, value) || inner.setInt(key, value));
    }
    bool setFloat(std::string_view key, float value) override {
        return checked(inner.setFloat(key, value) || inner.setFloat(key, value));
    }
    bool setText(std::string_view key, std::string_view value) override {
        return checked(inner.setText(key, value) || inner.setText(key, value));
    }
    bool has(std::string_view key) const override { return inner.has(key); }
    void remove(std::string_view key) override { inner.remove(key); }
    void removeAll() override { inner.removeAll(); }
    void flush() override { inner.flush(); }

    // True from a set that failed twice until the next set that lands.
    bool failing() const { return failingNow.load(); }
    // Sets that failed twice so far: a screen that saw n and now sees more tells the player.
    unsigned failures() const { return failedSets.load(); }

private:
    bool checked(bool saved) {
        if (!saved) ++failedSets;
        failingNow = !saved;
        return saved;
    }

    KeyValueStore& inner;
    std::atomic<bool> failingNow{false};
    std::atomic<unsigned> failedSets{0};
};

}  // namespace tt::platform
