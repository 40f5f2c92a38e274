#pragma once

// The privacy-consent pop-up: a short text, Yes and No, and a link to the privacy policy.
// Its opener sets what each answer does; the answer is also logged (when the consent log is
// provided). The game stands still while it shows, as under every freezing pop-up.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::platform {
class KeyValueStore;
}

namespace tt::ui {

class UIManager;

// Where a consent answer goes besides the opener's callbacks, provided through
// ScreenServices by the ads wiring. Either may be empty.
struct ConsentHooks {
    std::function<void(bool)> LogTrackGDPR;  // the analytics consent event
    std::function<void(bool)> SetConsent;    // stores and applies a choice made in the settings
};

// The privacy policy's address: the setting "PRIVACY_POLICY_URL" (or "PRIVACY_POLICY_URL_IOS"
// on iOS) when it holds a link, else the studio's page.
inline constexpr std::string_view kPrivacyPageKey = "PRIVACY_POLICY_URL";
inline constexpr std::string_view kPrivacyPageIosKey = "PRIVACY_POLICY_URL_IOS";
inline constexpr std::string_view kDefaultPrivacyPage = "https://timbertubes.example.com/privacy";
std::string PrivacyPageUrl(const platform::KeyValueStore* store, bool ios = false);

class PrivacyPanel : public Popup {
public:
    static PrivacyPanel& Build(UIManager& ui, platform::Node& root);
    explicit PrivacyPanel(UIManager& ui) : ui(ui) {}

    // Sets the answers' callbacks and shows the pop-up.
    void Open(std::function<void()> yes, std::function<void()> no);
    void PressYes() { answer(true); }
    void PressNo() { answer(false); }
    void PressPrivacy();

    platform::NodeHandle buttonYes, buttonNo, buttonPivacy;
    std::function<void()> callbackYes, callbackNo;

protected:
    void onEnable() override { OpenPopup(); }

private:
    void answer(bool yes);
    UIManager& ui;
};

}  // namespace tt::ui
