#pragma once

// The system clipboard, for the few texts a player or tester copies out of the game.
// SdlClipboard uses the desktop's; a headless run has none and records (and logs) instead.

#include <optional>
#include <string>
#include <string_view>

namespace tt::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the text could not be put there (logged).
    virtual bool SetText(std::string_view text) = 0;
    virtual std::optional<std::string> GetText() const = 0;
};

class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::optional<std::string> GetText() const override;
};

class RecordingClipboard final : public Clipboard {
public:
    bool SetText(std::string_view text) override;
    std::optional<std::string> GetText() const override { return copied; }

private:
    std::optional<std::string> copied;
};

}  // namespace tt::platform
