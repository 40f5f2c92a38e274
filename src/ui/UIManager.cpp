/*
 * Owns the canvas and the screens on it. The constructor makes an empty holder node for each known
 * name, in drawing order, and registers builders; a screen itself is built inside its holder the
 * first time GetPanel is asked for it, then kept. The Active... calls mostly go through show,
 * which builds on showing but never on hiding, while some hand their arguments to the panel's own
 * opening method. On the first frame StartUp calls Start, which picks between a resumed level, the
 * home screen and the first level, unless play has begun already.
 */
#include "ui/UIManager.h"

#include <array>

#include "device/audio/AudioManager.h"
#include "device/screen/PinToSafeArea.h"
#include "economy/DataManager.h"
#include "localisation/LanguagePanel.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ChallengeModePanel.h"
#include "ui/DailyChallengeCollectionPanel.h"
#include "ui/DailyChallengePanel.h"
#include "ui/FeatureScreens.h"
#include "ui/GameplayPanel.h"
#include "ui/GetItemPanel.h"
#include "ui/HomePanel.h"
#include "ui/NotEnoughCoinPanel.h"
#include "ui/NotificationPanel.h"
#include "ui/OutOfTimePanel.h"
#include "ui/PrivacyPanel.h"
#include "ui/RatePanel.h"
#include "ui/SelectLevelPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/SkinPanel.h"
#include "ui/SpinPanel.h"
#include "ui/TransitionPanel.h"
#include "ui/TutorialDailyChallengePanel.h"
#include "ui/UnlockModeChallengePanel.h"
#include "ui/VictoryDailyChallengePanel.h"
#include "ui/VictoryModeChallengePanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui {

using namespace platform;

namespace {

// Back to front. A panel that stays under another while that one is open sits lower: the home
// screen under its map, calendar and challenge screens, the gameplay screen under the win
// effect and the victory screens, the victory screen under the skins screen and the prompts,
// the screens under their pop-ups, every pop-up under the not-enough-coin pop-up, the claim
// overlay, the toast and the fade.
constexpr std::array<std::string_view, 25> kHolders{
    "HomePanel",
    "SelectLevelPanel",
    "DailyChallengePanel",
    "DailyChallengeCollectionPanel",
    "ChallengeModePanel",
    "GameplayPanel",
    "WinEffectPanel",
    "VictoryPanel",
    "VictoryDailyChallengePanel",
    "VictoryModeChallengePanel",
    "SkinPanel",
    "GetItemPanel",
    "OutOfTimePanel",
    "SpinPanel",
    "SettingsPanel",
    "LanguagePanel",
    "RatePanel",
    "PrivacyPanel",
    "UnlockModeChallengePanel",
    "TutorialDailyChallengePanel",
    "CheatGame",
    "NotEnoughCoinPanel",
    "ShowClaimCoinPanel",
    "NotificationPanel",
    "TransitionPanel",
};

// Runs the start-up rule on the manager's first frame.
class StartUp : public Component {
public:
    explicit StartUp(UIManager& ui) : ui(ui) {}

protected:
    void start() override {
        // StartPlaying or an earlier Start may have chosen the screens before this frame; running
        // the rule again would replace them.
        if (!ui.started()) ui.Start();
    }

private:
    UIManager& ui;
};

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const std::string_view> UIManager::HolderOrder() {
    return kHolders;
}

// No screen is built here. Holders come first because RegisterPanel looks for an existing one and
// would otherwise place the name as an extra panel, by registration order rather than by kHolders.
UIManager::UIManager(Scene& scene, TextureCache* textures, ScreenServices services)
    : scene(scene), uiKit(scene, textures), screenServices(std::move(services)) {
    // The click handler keeps a plain pointer, so the audio manager has to outlive the kit that
    // calls it.
    if (device::AudioManager* audio = screenServices.audio)
        uiKit.clickSound = [audio] { audio->PlayAudioClick(); };
    rootNode = &scene.createNode("UIManager");
    rootHandle = rootNode->handle();
    auto& canvas = rootNode->addComponent<Canvas>();
    canvas.setSortingOrder(10);
    // Every screen but the full-screen fade keeps out of the display's cut-outs.
    auto& safeArea = rootNode->addComponent<device::PinToSafeArea>();
    // Siblings draw in order, so a holder reserves its screen's depth: a screen built late, on its
    // first showing, still comes up at the right layer.
    for (std::string_view name : kHolders) {
        Node& holder = scene.createNode(std::string(name), rootNode);
        holder.addComponent<RectTransform>().stretchToParent();
        entries[std::string(name)].holder = holder.handle();
        if (name != "TransitionPanel") safeArea.Pin(holder);
    }
    RegisterPanel("GameplayPanel", [](UIManager& ui, Node& n) -> Component* {
        return &GameplayPanel::Build(ui, n);
    });
    RegisterPanel("GetItemPanel",
                  [](UIManager& ui, Node& n) -> Component* { return &GetItemPanel::Build(ui, n); });
    RegisterPanel("OutOfTimePanel", [](UIManager& ui, Node& n) -> Component* {
        return &OutOfTimePanel::Build(ui, n);
    });
    RegisterPanel("NotEnoughCoinPanel", [](UIManager& ui, Node& n) -> Component* {
        return &NotEnoughCoinPanel::Build(ui, n);
    });
    RegisterPanel("LanguagePanel", [](UIManager&, Node& n) -> Component* {
        // The language screen hides and shows its own node (Open/Close) under this one.
        n.setActive(true);
        return &localisation::LanguagePanel::build(n);
    });
    RegisterPanel("TransitionPanel", [](UIManager& ui, Node& n) -> Component* {
        auto& panel = n.addComponent<TransitionPanel>();
        // The node is still inactive, so bgBlack is in place before the first onEnable, which
        // gives up without it.
        panel.bgBlack = &ui.kit().flat(n, Colour::black().withAlpha(0.0f), true);
        return &panel;
    });
    RegisterPanel("NotificationPanel", [](UIManager& ui, Node& n) -> Component* {
        return &NotificationPanel::Build(ui, n);
    });
    // Each feature's own screens.
    RegisterHomePanels(*this);
    RegisterVictoryPanels(*this);
    RegisterRewardsSkinsPanels(*this);
    RegisterDailySpinPanels(*this);
    RegisterChallengePanels(*this);
    RegisterDevicePanels(*this);
    rootNode->addComponent<StartUp>(*this);
}

// Goes through the handle rather than rootNode: if the scene has already removed the root, the
// handle is empty and nothing is left to do.
UIManager::~UIManager() {
    // The screens leave while the manager they call into still exists.
    if (Node* root = rootHandle.get()) {
        root->setActive(false);
        scene.destroy(*root);
    }
}

// Registering a name again swaps the builder but keeps the holder and any panel already built; the
// new builder counts from the next build on.
void UIManager::RegisterPanel(std::string name, PanelBuilder builder) {
    Entry& e = entries[name];
    // Tests the holder, not the entry, because WhenBuilt may have created an entry for this name
    // before it was registered.
    if (!e.holder) {
        // A panel outside the usual list draws above the others, below the fade.
        Node& holder = scene.createNode(name, rootNode);
        holder.addComponent<RectTransform>().stretchToParent();
        // A new holder starts last, above the fade. Taking the fade's index pushes the fade up by
        // one: with the fade at 24, the holder moves from 25 to 24 and the fade to 25. The next
        // extra panel then lands above this one.
        if (Node* fade = rootNode->find("TransitionPanel"))
            holder.setSiblingIndex(fade->siblingIndex());
        e.holder = holder.handle();
    }
    e.builder = std::move(builder);
}

// Looks up without inserting, so asking about an unknown name leaves no empty entry behind.
UIManager::Entry* UIManager::entry(std::string_view name) {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

const UIManager::Entry* UIManager::entry(std::string_view name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

// Returns the live panel or builds it. The result is null for an unknown name, a lost holder, a
// missing builder or a builder that returns null, so callers have to check. A newly built panel's
// node is still inactive; showing it is the caller's step.
Component* UIManager::GetPanel(std::string_view name) {
    Entry* e = entry(name);
    if (!e || !e->holder) return nullptr;
    // A panel on its way to destruction counts as gone, and a fresh one is built in its place.
    if (Component* panel = e->panel.get(); panel && !panel->destroying()) return panel;
    if (!e->builder) return nullptr;
    // Built inactive, so that its set-up runs when it is first shown, not now.
    Node& node = scene.createNode(std::string(name), e->holder.get());
    node.setActive(false);
    node.addComponent<RectTransform>().stretchToParent();
    // The entry does not know the panel until the builder returns, so a builder must not ask for
    // its own name: that would start another build inside this one.
    Component* panel = e->builder(*this, node);
    // Stored before the decorators run, so one that asks for this panel by name gets it instead of
    // a second build.
    e->panel = panel;
    // Rebuilds count too, and so does a builder that returned null.
    ++e->builds;
    if (panel != nullptr) {
        // Those that were there before the build: one added meanwhile has run on adding. Each
        // is called through a copy, as adding one may move the list.
        const std::size_t count = e->decorators.size();
        for (std::size_t i = 0; i < count; ++i) {
            const auto decorate = e->decorators[i];
            decorate(*panel);
        }
    }
    return panel;
}

void UIManager::WhenBuilt(std::string_view name,
                          std::function<void(platform::Component&)> decorate) {
    // Creates the entry when the name is not registered yet, so features may add decorators in any
    // order relative to RegisterPanel.
    Entry& e = entries[std::string(name)];
    // Kept even if it runs at once below, since a panel rebuilt later needs it again.
    e.decorators.push_back(decorate);
    if (Component* panel = e.panel.get(); panel && !panel->destroying()) decorate(*panel);
}

int UIManager::buildCount(std::string_view name) const {
    const Entry* e = entry(name);
    return e ? e->builds : 0;
}

// True when the panel's own node is switched on; the state of its parents is not looked at, and
// nothing is built to find out.
bool UIManager::IsShown(std::string_view name) const {
    const Entry* e = entry(name);
    const Component* panel = e ? e->panel.get() : nullptr;
    return panel && panel->node().activeSelf();
}

Node* UIManager::holder(std::string_view name) const {
    const Entry* e = entry(name);
    return e ? e->holder.get() : nullptr;
}

void UIManager::show(std::string_view name, bool active) {
    if (!active) {
        // Hiding a panel that was never built builds nothing.
        const Entry* e = entry(name);
        // Reads the entry directly, since GetPanel would build the screen just to hide it.
        if (Component* panel = e ? e->panel.get() : nullptr) panel->node().setActive(false);
        return;
    }
    // Activation comes after the build and its decorators, so the panel's onEnable already sees
    // the finished set-up.
    if (Component* panel = GetPanel(name)) panel->node().setActive(true);
}

// In this and the following accessors the type and the name are paired by hand: the type has to be
// the one that the builder registered under that name returns.
GameplayPanel* UIManager::GameplayPanelUI() {
    return Panel<GameplayPanel>("GameplayPanel");
}
HomePanel* UIManager::HomePanelUI() {
    return Panel<HomePanel>("HomePanel");
}
TransitionPanel* UIManager::TransitionPanelUI() {
    return Panel<TransitionPanel>("TransitionPanel");
}
GetItemPanel* UIManager::GetItemPanelUI() {
    return Panel<GetItemPanel>("GetItemPanel");
}
NotEnoughCoinPanel* UIManager::NotEnoughCoinPanelUI() {
    return Panel<NotEnoughCoinPanel>("NotEnoughCoinPanel");
}
OutOfTimePanel* UIManager::OutOfTimePanelUI() {
    return Panel<OutOfTimePanel>("OutOfTimePanel");
}
SettingsPanel* UIManager::SettingsPanelUI() {
    return Panel<SettingsPanel>("SettingsPanel");
}
NotificationPanel* UIManager::NotificationPanelUI() {
    return Panel<NotificationPanel>("NotificationPanel");
}
VictoryPanel* UIManager::VictoryPanelUI() {
    return Panel<VictoryPanel>("VictoryPanel");
}
WinEffectPanel* UIManager::WinEffectPanelUI() {
    return Panel<WinEffectPanel>("WinEffectPanel");
}
VictoryDailyChallengePanel* UIManager::VictoryDailyChallengePanelUI() {
    return Panel<VictoryDailyChallengePanel>("VictoryDailyChallengePanel");
}
VictoryModeChallengePanel* UIManager::VictoryModeChallengePanelUI() {
    return Panel<VictoryModeChallengePanel>("VictoryModeChallengePanel");
}
ShowClaimCoinPanel* UIManager::ShowClaimCoinPanelUI() {
    return Panel<ShowClaimCoinPanel>("ShowClaimCoinPanel");
}
SkinPanel* UIManager::SkinPanelUI() {
    return Panel<SkinPanel>("SkinPanel");
}
SelectLevelPanel* UIManager::SelectLevelPanelUI() {
    return Panel<SelectLevelPanel>("SelectLevelPanel");
}
SpinPanel* UIManager::SpinPanelUI() {
    return Panel<SpinPanel>("SpinPanel");
}
RatePanel* UIManager::RatePanelUI() {
    return Panel<RatePanel>("RatePanel");
}
PrivacyPanel* UIManager::PrivacyPanelUI() {
    return Panel<PrivacyPanel>("PrivacyPanel");
}
DailyChallengePanel* UIManager::DailyChallengePanelUI() {
    return Panel<DailyChallengePanel>("DailyChallengePanel");
}
TutorialDailyChallengePanel* UIManager::TutorialDailyChallengePanelUI() {
    return Panel<TutorialDailyChallengePanel>("TutorialDailyChallengePanel");
}
DailyChallengeCollectionPanel* UIManager::DailyChallengeCollectionPanelUI() {
    return Panel<DailyChallengeCollectionPanel>("DailyChallengeCollectionPanel");
}
ChallengeModePanel* UIManager::ChallengeModePanelUI() {
    return Panel<ChallengeModePanel>("ChallengeModePanel");
}
UnlockModeChallengePanel* UIManager::UnlockModeChallengePanelUI() {
    return Panel<UnlockModeChallengePanel>("UnlockModeChallengePanel");
}
localisation::LanguagePanel* UIManager::LanguagePanelUI() {
    return Panel<localisation::LanguagePanel>("LanguagePanel");
}

void UIManager::ActiveHomePanel(bool active) {
    show("HomePanel", active);
}
void UIManager::ActiveGameplayPanel(bool active) {
    show("GameplayPanel", active);
}
void UIManager::ActiveOutOfTimePanel(bool active) {
    show("OutOfTimePanel", active);
}
void UIManager::ActiveNotEnoughCoinPanel() {
    show("NotEnoughCoinPanel", true);
}
void UIManager::ActiveSelectLevelPanel(bool active) {
    show("SelectLevelPanel", active);
}
void UIManager::ActiveDailyChallengePanel(bool active) {
    show("DailyChallengePanel", active);
}
void UIManager::ActiveTutorialDailyChallengePanel(bool active) {
    show("TutorialDailyChallengePanel", active);
}
void UIManager::ActiveDailyChallengeCollectionPanel(bool active) {
    show("DailyChallengeCollectionPanel", active);
}
void UIManager::ActiveChallengeModePanel(bool active) {
    show("ChallengeModePanel", active);
}
// Closing a screen that was never built returns early, before the accessor is asked for it.
void UIManager::ActiveLanguagePanel(bool active) {
    // The language screen shows and hides its own node (with its pop-in) under the panel's.
    if (!active && buildCount("LanguagePanel") == 0) return;
    if (auto* language = LanguagePanelUI()) active ? language->Open() : language->Close();
}
void UIManager::ActiveSkinPanel() {
    show("SkinPanel", true);
}
void UIManager::ActiveSpinPanel() {
    show("SpinPanel", true);
}
void UIManager::ActiveUnlockChallenge() {
    show("UnlockModeChallengePanel", true);
}
void UIManager::SetActiveRatePanel() {
    show("RatePanel", true);
}
void UIManager::DeActiveVictoryPanel() {
    show("VictoryPanel", false);
}
void UIManager::ShowNoti(std::string_view key, std::string_view argument) {
    // The panel's Show gets the key and does the showing itself, so the call does not go through
    // show.
    if (NotificationPanel* noti = NotificationPanelUI()) noti->Show(key, argument);
}
void UIManager::UnActiveNotiInHomePanel() {
    if (HomePanel* home = HomePanelUI()) home->HideSpinMark();
}

void UIManager::ActiveSettingPanel(bool isSettings) {
    show("SettingsPanel", true);
    // Comes after the showing, so the chosen mode is applied on top of whatever the panel does
    // when it is enabled.
    if (auto* settings = SettingsPanelUI()) settings->SetSettingsPanel(isSettings);
}

void UIManager::ActivePrivacyPanel(std::function<void()> callbackYes,
                                   std::function<void()> callbackNo) {
    // Both callbacks are moved into the panel. Without a panel neither is called.
    if (PrivacyPanel* privacy = PrivacyPanelUI())
        privacy->Open(std::move(callbackYes), std::move(callbackNo));
}

void UIManager::ActiveGetItemPanel(play::TypeBuff typeBuff, std::function<void()> callbackSuccess) {
    if (GetItemPanel* panel = GetItemPanelUI()) panel->Open(typeBuff, std::move(callbackSuccess));
}

void UIManager::ActiveUIGameplay() {
    if (GameplayPanel* panel = GameplayPanelUI()) panel->ShowControls();
}

// The action runs when the screen is fully black, not during this call, so callers must not count
// on its effects on return. An empty one makes the panel run the action stored last.
void UIManager::ActiveTransitionPanel(std::function<void()> callBack) {
    if (TransitionPanel* panel = TransitionPanelUI())
        panel->CallTransitionPanel(std::move(callBack));
}

// The three victory calls differ only in the screen they name; openVictory holds the shared order
// of steps.
void UIManager::ActiveVictoryPanel(std::function<void()> callbackCloseUI) {
    openVictory("VictoryPanel", std::move(callbackCloseUI));
}

void UIManager::ActiveVictoryDailyChallengePanel(std::function<void()> callbackCloseUI) {
    openVictory("VictoryDailyChallengePanel", std::move(callbackCloseUI));
}

void UIManager::ActiveVictoryModeChallengePanel(std::function<void()> callbackCloseUI) {
    openVictory("VictoryModeChallengePanel", std::move(callbackCloseUI));
}

// The screen name is captured as a view and read only when the win effect is over, so it must
// refer to text that lasts, as the literals passed by the three callers do.
void UIManager::openVictory(std::string_view screen, std::function<void()> callbackCloseUI) {
    if (GameplayPanel* panel = GameplayPanelUI()) panel->UnActiveUIToWin();
    // The win effect plays over the solved board first; then the mode's victory screen.
    auto open = [this, screen, close = std::move(callbackCloseUI)] {
        // The gameplay screen stays up during the effect and goes only now, just before the
        // victory screen replaces it.
        ActiveGameplayPanel(false);
        show(screen, true);
        // Runs as soon as the victory screen is up, not when the player closes it.
        if (close) close();
    };
    // Without an effect panel the victory screen opens at once, so a win still leads on.
    if (WinEffectPanel* effect = WinEffectPanelUI())
        effect->Active(std::move(open));
    else
        open();
}

// Tries three cases in order: a level to resume, then the home screen for a player past level 1,
// then level 1 itself. The first that fits decides, so a resumed level wins whatever the unlocked
// level is.
void UIManager::Start() {
    // Set before any branch returns, so StartUp finds it set in every case and does not start
    // again.
    hasStarted = true;
    if (screenServices.resumeLevel && screenServices.resumeLevel()) {
        ActiveGameplayPanel(true);
        ActiveHomePanel(false);
        // Told last, when the gameplay screen is already showing.
        if (screenServices.resumed) screenServices.resumed();
        return;
    }
    // Without the service the level counts as 1, which leads to the first level; an unlocked level
    // of 7, say, opens the home screen.
    const int unlocked = screenServices.levelUnlock ? screenServices.levelUnlock() : 1;
    if (unlocked != 1) {
        ActiveHomePanel(true);
        return;
    }
    // A new player goes straight into the guided first level.
    if (screenServices.data) screenServices.data->numberRestartCache = 0;
    // The level is requested before its screen is shown, so the gameplay panel is enabled after
    // that call.
    if (screenServices.playCampaignLevel) screenServices.playCampaignLevel(1);
    ActiveGameplayPanel(true);
    ActiveHomePanel(false);
}

}  // namespace tt::ui

namespace tt::ui {

// Only swaps the screens and marks the game as started; loading a level is left to the caller.
// Called before the first frame, it also keeps StartUp from applying its own choice.
void UIManager::StartPlaying() {
    hasStarted = true;
    ActiveHomePanel(false);
    ActiveGameplayPanel(true);
}

}  // namespace tt::ui
