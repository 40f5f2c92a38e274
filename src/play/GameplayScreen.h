#pragma once

// The calls the level controller makes into the gameplay screen. The screen lands later;
// until then the defaults do nothing and the keyboard drives the power-ups.

#include <string>

namespace tt::play {

class GameplayScreen {
public:
    virtual ~GameplayScreen() = default;
    virtual void HideNoti() {}
    virtual void ShowNoti(const std::string& key) { (void)key; }
    virtual void CheckShowSkip() {}
    // The full-screen blocker over the screen's buttons.
    virtual void ActiveIgnorUI(bool on) { (void)on; }
    virtual void ActiveTutorial(const std::string& key) { (void)key; }
    virtual void HideTutorial() {}
    virtual void CancelSuggestHint() {}
    virtual void SuggestHintDelay(int seconds) { (void)seconds; }
    virtual void SuggestPowerupWhenFail() {}
    virtual void CancelSuggestPowerupCurrent() {}
    // The coin-claim overlay.
    virtual void HideAlpha() {}
};

}  // namespace tt::play
