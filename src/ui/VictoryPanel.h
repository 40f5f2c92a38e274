#pragma once

// The campaign victory screen: the title, the level's coins, the chest and card bars (or the
// skin and theme bars), the reward screens they open, and Next to the following level. Its
// steps run one after another on real time; leaving the screen drops the steps not yet run.

#include <functional>
#include <string>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "economy/RewardTables.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/AnimationText.h"
#include "ui/ProgressionWinPanel.h"

namespace tt::ui {

class UIManager;
class CardRewardPamel;
class ChestRewardPanel;

// The challenge-unlock pop-up as the victory screen opens it: `onDecline` continues the flow
// (its No thanks). Provided by the challenge screens; without it the plain panel opens.
class UnlockChallengePrompt {
public:
    virtual ~UnlockChallengePrompt() = default;
    virtual void OpenUnlockChallenge(std::function<void()> onDecline) = 0;
};

class VictoryPanel : public platform::Component {
public:
    static constexpr int kDefaultLevelUnlockChallengeNormal = 20;

    explicit VictoryPanel(UIManager& ui) : ui(ui) {}
    static VictoryPanel& Build(UIManager& ui, platform::Node& root);

    // The buttons (what a tap runs). Next and Back act once per opening.
    void OnClickNext();
    void OnClickBack();
    void OnClickChallenge();
    void OnClickSkin();

    // min + step * r, r uniform in [0, (max - min) / step); min when that range is empty or
    // step is 0 or less.
    static int GetRandomCoinReward(int min, int max, int step);

    // State of the opening in progress.
    int levelPlay = 0;
    bool isOffline = false;
    bool isCardLegacy = false;
    int maxProcessChest = 0;
    int maxProcessCard = 0;
    economy::UnlockStep dataSkinUnlock, dataThemeUnlock;
    economy::DataGiftBox dataRewardChest;
    // The reward screens, made under this screen on first use.
    ChestRewardPanel* ChestPanel();
    CardRewardPamel* CardPanel();
    bool nextShown() const;
    bool recheckRunning() const { return onlineRecheck.active(); }

    platform::WeakRef<platform::Image> bg, bgBlack;
    platform::Colour colorBgStart = platform::Colour::fromBytes(255, 196, 120);
    float timeColorBg = 1.0f;
    platform::NodeHandle buttonBackToHome, buttonNext, buttonChallenge, buttonSkin;
    platform::NodeHandle sideButtons;  // holds the challenge and skin buttons
    platform::WeakRef<AnimationText> animationText;
    platform::NodeHandle title;
    platform::NodeHandle offLine;
    platform::WeakRef<platform::Text> textNextLevel;
    platform::WeakRef<ProgressionWinPanel> progressionChest, progresstionCard;
    platform::WeakRef<ProgressionBar> progressionSkin, progressionTheme;
    platform::NodeHandle pos1, skinReward, themeReward, slotSkinUnlock, themeUnlock;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool gateOpen() const;
    int levelUnlock() const;
    // The level Next plays, shown on its caption.
    int nextLevel() const;
    int levelUnlockChallengeNormal() const;
    bool online() const;
    void payWinCoins();
    void StartRewardSequence();
    void ChestStep();
    void OpenChest();
    void AfterChest();
    void CardBar();
    void CardCheck();
    void SkinBar();
    void ThemeBar();
    void SkinCheck();
    void ThemeCheck();
    void HideForRewardScreen();
    bool ShowUnlockBar(const platform::WeakRef<ProgressionBar>& bar,
                       const economy::UnlockStep& step, bool skin);
    void ShowOfflineNotice();
    void ReturnToVictory();
    void ShowNext();
    void AfterChallengePrompt();
    void StartOnlineRecheck();
    void StopOnlineRecheck();
    void after(float seconds, std::function<void()> step);

    UIManager& ui;
    float nextRestY = 0.0f;
    bool leaving = false;          // Next or Back was pressed in this opening
    bool chainReachedNext = false;  // the first chain of steps reached Show Next
    bool nextReady = false;         // Next has begun to grow: a tap on it counts
    platform::Tween nextTween;
    platform::Sequence rewards;
    platform::Tween onlineRecheck;
    platform::WeakRef<ChestRewardPanel> chestPanel;
    platform::WeakRef<CardRewardPamel> cardPanel;
    std::uint64_t opening = 0;  // steps of an older opening do nothing
};

}  // namespace tt::ui
