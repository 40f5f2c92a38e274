#pragma once

// The registry of the game's panels and the only way the game opens or closes them. A panel is
// built the first time it is asked for (from the builder registered under its name, the
// stand-in for the "UI/Panel/<name>" template), under the holder node of the same name, and
// kept for the run; showing activates its node, hiding deactivates it. The holders' order
// decides which panel draws above which: every panel draws above the panels that open it.
// Each feature registers its own panels from its own file (FeatureScreens.h); a screen that
// is not built yet opens a plain placeholder.
//
// Owns: its root node's subtree (in the scene). Borrows: the scene, the texture cache and
// everything in ScreenServices. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "play/TypeBuff.h"
#include "sdk/game/SingletonDontDestroy.h"
#include "ui/ScreenServices.h"
#include "ui/UiKit.h"

namespace tt::platform {
class Node;
class Scene;
class TextureCache;
}  // namespace tt::platform
namespace tt::localisation {
class LanguagePanel;
}

namespace tt::ui {

class ChallengeModePanel;
class DailyChallengeCollectionPanel;
class DailyChallengePanel;
class GameplayPanel;
class GetItemPanel;
class HomePanel;
class NotEnoughCoinPanel;
class NotificationPanel;
class OutOfTimePanel;
class SettingsPanel;
class PrivacyPanel;
class RatePanel;
class SelectLevelPanel;
class ShowClaimCoinPanel;
class SkinPanel;
class SpinPanel;
class TransitionPanel;
class TutorialDailyChallengePanel;
class UnlockModeChallengePanel;
class VictoryDailyChallengePanel;
class VictoryModeChallengePanel;
class VictoryPanel;
class WinEffectPanel;

class UIManager : public sdk::SingletonDontDestroy<UIManager> {
public:
    // Builds a panel's nodes and components under its (inactive) node; returns the panel component.
    using PanelBuilder = std::function<platform::Component*(UIManager&, platform::Node& panel)>;

    // The holders, back to front.
    static std::span<const std::string_view> HolderOrder();

    UIManager(platform::Scene& scene, platform::TextureCache* textures, ScreenServices services);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    platform::Node& root() const { return *rootNode; }
    ScreenServices& services() { return screenServices; }
    const UiKit& kit() const { return uiKit; }

    // Replaces the builder of a panel (later screens and tests register theirs).
    void RegisterPanel(std::string name, PanelBuilder builder);
    // The panel, built first if needed (or if it was destroyed); null without a builder.
    platform::Component* GetPanel(std::string_view name);
    // Runs `decorate` on the panel right after each build (at once when it is built already):
    // a feature adds its part to another's screen without building that screen at start.
    void WhenBuilt(std::string_view name, std::function<void(platform::Component&)> decorate);
    template <class T>
    T* Panel(std::string_view name) {
        return dynamic_cast<T*>(GetPanel(name));
    }
    int buildCount(std::string_view name) const;
    bool IsShown(std::string_view name) const;
    platform::Node* holder(std::string_view name) const;

    GameplayPanel* GameplayPanelUI();
    HomePanel* HomePanelUI();
    TransitionPanel* TransitionPanelUI();
    GetItemPanel* GetItemPanelUI();
    NotEnoughCoinPanel* NotEnoughCoinPanelUI();
    OutOfTimePanel* OutOfTimePanelUI();
    SettingsPanel* SettingsPanelUI();
    NotificationPanel* NotificationPanelUI();
    VictoryPanel* VictoryPanelUI();
    WinEffectPanel* WinEffectPanelUI();
    VictoryDailyChallengePanel* VictoryDailyChallengePanelUI();
    VictoryModeChallengePanel* VictoryModeChallengePanelUI();
    ShowClaimCoinPanel* ShowClaimCoinPanelUI();
    SkinPanel* SkinPanelUI();
    SelectLevelPanel* SelectLevelPanelUI();
    SpinPanel* SpinPanelUI();
    RatePanel* RatePanelUI();
    PrivacyPanel* PrivacyPanelUI();
    DailyChallengePanel* DailyChallengePanelUI();
    TutorialDailyChallengePanel* TutorialDailyChallengePanelUI();
    DailyChallengeCollectionPanel* DailyChallengeCollectionPanelUI();
    ChallengeModePanel* ChallengeModePanelUI();
    UnlockModeChallengePanel* UnlockModeChallengePanelUI();
    localisation::LanguagePanel* LanguagePanelUI();

    void ActiveHomePanel(bool active);
    void UnActiveHomePanel() { ActiveHomePanel(false); }
    void ActiveGameplayPanel(bool active);
    void ActiveOutOfTimePanel(bool active);
    void ActiveSelectLevelPanel(bool active);
    void ActiveDailyChallengePanel(bool active);
    void ActiveTutorialDailyChallengePanel(bool active);
    void ActiveDailyChallengeCollectionPanel(bool active);
    void ActiveChallengeModePanel(bool active);
    void ActiveLanguagePanel(bool active);
    void ActiveSkinPanel();
    void ActiveSpinPanel();
    void ActiveUnlockChallenge();
    void SetActiveRatePanel();
    void ActiveNotEnoughCoinPanel();
    void ActiveSettingPanel(bool isSettings);
    void ActiveGetItemPanel(play::TypeBuff typeBuff, std::function<void()> callbackSuccess);
    void ActiveUIGameplay();
    void ActiveTransitionPanel(std::function<void()> callBack);
    // The campaign victory: the bar slides away, the win effect plays, the gameplay panel
    // hides, "VictoryPanel" shows, then callbackCloseUI runs.
    void ActiveVictoryPanel(std::function<void()> callbackCloseUI);
    void DeActiveVictoryPanel();
    // The daily challenge's and the challenge modes' victories: the win effect, then their
    // screen, then callbackCloseUI.
    void ActiveVictoryDailyChallengePanel(std::function<void()> callbackCloseUI);
    void ActiveVictoryModeChallengePanel(std::function<void()> callbackCloseUI);
    // A one-line toast of a localised key ("{0}" replaced by argument when given), shown for a
    // moment on real time above every screen.
    void ShowNoti(std::string_view key, std::string_view argument = {});
    // Hides the home screen's free-spin mark.
    void UnActiveNotiInHomePanel();
    // The privacy prompt with what its two answers do (either may be empty).
    void ActivePrivacyPanel(std::function<void()> callbackYes, std::function<void()> callbackNo);

    // Start-up: the home screen, or campaign level 1 straight away for a new player. Runs on
    // the manager's first frame unless called earlier.
    void Start();
    // Start-up for a run told to open a level: the gameplay screen, no home screen.
    void StartPlaying();
    bool started() const { return hasStarted; }

private:
    struct Entry {
        platform::NodeHandle holder;
        PanelBuilder builder;
        platform::WeakRef<platform::Component> panel;
        int builds = 0;
        std::vector<std::function<void(platform::Component&)>> decorators;
    };
    void show(std::string_view name, bool active);
    void openVictory(std::string_view screen, std::function<void()> callbackCloseUI);
    Entry* entry(std::string_view name);
    const Entry* entry(std::string_view name) const;

    platform::Scene& scene;
    UiKit uiKit;
    ScreenServices screenServices;
    platform::Node* rootNode;
    platform::NodeHandle rootHandle;  // weak: the scene may be gone before the manager
    std::map<std::string, Entry, std::less<>> entries;
    bool hasStarted = false;
};

}  // namespace tt::ui
