#pragma once

// The screen over the board while a level is played: the level plaque, the four power-up
// buttons with their counts, skip, restart and pause, the challenge clock, the message line,
// the tutorial line and the power-up tutorial. It is also the level controller's screen.

#include <array>
#include <string>

#include "economy/EconomyTypes.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "play/BoardLayout.h"
#include "play/GameplayScreen.h"
#include "play/PlayShortcuts.h"
#include "play/PowerUpStock.h"
#include "play/TypeBuff.h"
#include "sdk/game/Signal.h"
#include "ui/ChallengeClock.h"
#include "ui/PowerUpButton.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class UIManager;
class UiKit;
struct ScreenServices;

class GameplayPanel : public platform::Component,
                      public play::GameplayScreen,
                      public play::PlayButtons {
public:
    explicit GameplayPanel(UIManager& ui) : ui(ui) {}
    // Builds the screen's nodes under root (the panel's own node).
    static GameplayPanel& Build(UIManager& ui, platform::Node& root);

    // The level controller's calls.
    void HideNoti() override;
    void ShowNoti(const std::string& key) override;
    void CheckShowSkip() override;
    void ActiveIgnorUI(bool on) override;
    void ActiveTutorial(const std::string& key) override;
    void HideTutorial() override;
    void CancelSuggestHint() override;
    void SuggestHintDelay(int seconds) override;
    void SuggestPowerupWhenFail() override;
    void CancelSuggestPowerupCurrent() override;

    // The panel manager's: at victory the button bar slides away.
    void UnActiveUIToWin();
    // Shows the controls again (after a pop-up that hid them).
    void ShowControls();
    economy::Position3 GetPosTypeBuff(play::TypeBuff type) const;
    void UpdateResource();
    void UpdateNumberUndo() { UpdateNumber(play::TypeBuff::Undo); }
    void UpdateNumberHint() { UpdateNumber(play::TypeBuff::Hint); }
    void UpdateNumberDrain() { UpdateNumber(play::TypeBuff::Drain); }
    void UpdateNumberAddTube() { UpdateNumber(play::TypeBuff::AddTube); }

    // The buttons (also what the keyboard and tests press).
    void PressPowerUp(play::TypeBuff type);
    void PressSkip();
    void PressRestart();
    void PressPause();
    void CloseTutorialPowerUp();
    // A key's press: the button for it, when a tap at its middle would reach it now.
    bool PressByKey(play::PlayAction action) override;
    bool TapReaches(platform::Node& target) const;
    // Screen pixels along the top and bottom edges that the screen's sign, buttons and bar
    // cover while a level is played (the bar at rest); the board fits into the rest.
    play::ScreenInsets CoveredInsets() const;
    bool tutorialShown() const;
    play::TypeBuff tutorialFor() const { return tutorialBuff; }

    PowerUpButton* powerUp(play::TypeBuff type) const;
    PowerUpButton *undoPowerUp = nullptr, *hintPowerUp = nullptr, *drainPowerUp = nullptr,
                  *addTubePowerUp = nullptr;
    platform::NodeHandle skipButton, buttonPause, buttonRestart;
    platform::NodeHandle balance;  // the coin balance
    platform::NodeHandle listButton, listButtonHide;
    float rootYListButton = 0.0f;
    platform::WeakRef<platform::Text> textLevel, textTutorial, textNoti;
    platform::NodeHandle levelPlaque, notiBar, tutorialBar, powerUpRow;
    ChallengeClock* timeCountDown = nullptr;
    platform::NodeHandle clockNode;
    platform::NodeHandle powerupParent, tutPanel, handTut;
    platform::WeakRef<platform::Image> tutShade;
    platform::WeakRef<platform::Text> tutText;
    float targetAlpha = 0.72f;
    platform::NodeHandle ignorButton;
    PowerUpButton* currentSuggest = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void UpdateNumber(play::TypeBuff type);
    void Highlight(PowerUpButton* button);
    void CheckTutorialPowerUp();
    void ShowTutorialPowerUp(play::TypeBuff type);
    void OnTimeOut();
    bool powerUpsShown() const;

    UIManager& ui;
    void Relocalize();

    // The stored inventory as the power-up policy sees it from this screen.
    class Stock : public play::PowerUpStock {
    public:
        explicit Stock(GameplayPanel& panel) : panel(panel) {}
        int Count(play::TypeBuff buff) const override;
        void Take(play::TypeBuff buff) override;
        void OnMissing(play::TypeBuff buff) override;

    private:
        GameplayPanel& panel;
    };
    Stock stock{*this};

    sdk::SignalSubscription<> disposableResource;
    sdk::SignalSubscription<> languageChanged;
    std::string notiKey, tutorialKey;
    platform::Tween suggestRoutine;
    platform::Tween notiTween;
    platform::Tween barTween;
    play::TypeBuff tutorialBuff = play::TypeBuff::None;
    // The tutorial line was shown on this level: its band stays kept clear until the next one.
    bool tutorialLineThisLevel = false;
};

}  // namespace tt::ui
