/*
 * Builds the in-level screen and runs it: top bar, challenge clock, message lines, power-up bar
 * and the overlay that teaches a power-up. Build makes the node tree and keeps handles to it,
 * which are looked up again at use. onEnable subscribes to signals, gives the board its insets and
 * slides the bar in; the end of that slide starts the tutorial check, and onDisable undoes the
 * hooks. The tutorial borrows a button from its slot and holds the pause, so opening and closing
 * must stay paired.
 */
#include "ui/GameplayPanel.h"

#include "ads/AdHooks.h"
#include "ads/RewardedVideoStandIn.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "play/PowerUpPolicy.h"
#include "sdk/game/GameSignals.h"
#include "ui/PauseOwners.h"
#include "ui/ScreenServices.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/TapReach.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;
using play::TypeBuff;

namespace {

constexpr float kBarSlideIn = 0.5f;
constexpr float kBarSlideOut = 1.0f;
// Added to the bar's resting height, so a slide-in starts 320 units below it.
constexpr float kBarHiddenOffset = -320.0f;
constexpr float kNotiShowSeconds = 1.6f;
// A power-up tile's width, and where the power-up tutorial's hand hangs from its middle.
constexpr float kTutorialTileWidth = 150.0f;
constexpr Vec2 kTutorialHandAt{-35.0f, 155.0f};
// The order here is the order of the slots from left to right. None is left out because it has no
// button.
constexpr std::array<TypeBuff, 4> kBuffs{TypeBuff::Undo, TypeBuff::Hint, TypeBuff::Drain,
                                         TypeBuff::AddTube};

// The default branch serves AddTube, and would also give its icon for None.
art::Icon iconOf(TypeBuff type) {
    switch (type) {
    case TypeBuff::Undo:
        return art::Icon::Undo;
    case TypeBuff::Hint:
        return art::Icon::Hint;
    case TypeBuff::Drain:
        return art::Icon::Drain;
    default:
        return art::Icon::AddTube;
    }
}

std::string nameKeyOf(TypeBuff type) {
    switch (type) {
    case TypeBuff::Undo:
        return "powerup_undo";
    case TypeBuff::Hint:
        return "powerup_hint";
    case TypeBuff::Drain:
        return "powerup_drain";
    default:
        return "powerup_tube";
    }
}

// The power-up names, written out so the table test sees the keys.
std::string powerUpName(TypeBuff type) {
    switch (type) {
    case TypeBuff::Undo:
        return LocalizeKey("powerup_undo");
    case TypeBuff::Hint:
        return LocalizeKey("powerup_hint");
    case TypeBuff::Drain:
        return LocalizeKey("powerup_drain");
    default:
        return LocalizeKey("powerup_tube");
    }
}

// The plate catches the touches and the glyph lies on it as a child. The name goes to the node and
// into the glyph's picture name, so two round buttons with different icons need different names.
Node& roundButton(const UiKit& kit, Node& parent, const char* name, Vec2 anchor, Vec2 at,
                  art::Icon icon, std::function<void()> onClick) {
    Node& n = kit.node(parent, name, anchor, {104, 104}, at);
    kit.picture(n, std::string("ui-round-wood-104"), art::round(104, art::ButtonTone::Wood), 104,
                104, true);
    Node& glyph = kit.node(n, "Icon", {0.5f, 0.5f}, {62, 62}, {0, 2});
    kit.picture(glyph, std::string("ui-icon-") + name, art::icon(icon, 62), 62, 62);
    kit.button(n, std::move(onClick));
    return n;
}

}  // namespace

// The children of root are made from back to front: bars first, then the tutorial overlay, then
// the blocker. The click callbacks keep a reference to the panel, which is a component on the same
// root as the buttons that hold them.
GameplayPanel& GameplayPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<GameplayPanel>(ui);

    // Top bar: pause, level plaque, restart; under them the clock and the skip button.
    Node& top = kit.fill(root, "Top");
    panel.buttonPause =
        roundButton(kit, top, "ButtonPause", {0.0f, 1.0f}, {76, -86}, art::Icon::Pause, [&panel] {
            panel.PressPause();
        }).handle();
    panel.buttonRestart = roundButton(kit, top, "ButtonRestart", {1.0f, 1.0f}, {-76, -86},
                                      art::Icon::Restart, [&panel] { panel.PressRestart(); })
                              .handle();
    Node& plaque = kit.node(top, "LevelPlaque", {0.5f, 1.0f}, {320, 104}, {0, -86});
    kit.picture(plaque, "ui-plaque-320", art::board(320, 104), 320, 104);
    Text& level = kit.shadowedText(plaque, "TextLevel", {300, 80}, {0, 4}, 46.0f);
    // The text comes from a callback that asks for the level number each time, so a Refresh of the
    // label is enough when the level changes.
    kit.localize(level, "level_x",
                 [&panel] { return LocalizeFormat("level_x", panel.ui.services().level()); });
    panel.textLevel = &level;
    panel.levelPlaque = plaque.handle();

    Node& clock = kit.node(top, "TimeCountDown", {0.5f, 1.0f}, {210, 76}, {0, -190});
    kit.picture(clock, "ui-pill-wood-210", art::pill(210, 76, art::ButtonTone::Wood), 210, 76);
    Node& clockIcon = kit.node(clock, "Icon", {0.0f, 0.5f}, {50, 50}, {40, 3});
    kit.picture(clockIcon, "ui-icon-clock-50", art::icon(art::Icon::Clock, 50), 50, 50);
    Node& clockText = kit.node(clock, "Text", {0.5f, 0.5f}, {130, 60}, {22, 3});
    auto& clockLabel = kit.text(clockText, 38.0f, colours::kCream);
    panel.timeCountDown = &clock.addComponent<ChallengeClock>();
    panel.timeCountDown->text = &clockLabel;
    panel.clockNode = clock.handle();

    Node& skip = kit.node(top, "ButtonSkip", {1.0f, 1.0f}, {196, 76}, {-112, -196});
    kit.picture(skip, "ui-pill-amber-196", art::pill(196, 76, art::ButtonTone::Amber), 196, 76,
                true);
    Node& skipIcon = kit.node(skip, "Icon", {0.0f, 0.5f}, {40, 40}, {36, 3});
    kit.picture(skipIcon, "ui-icon-skip-40", art::icon(art::Icon::Skip, 40), 40, 40);
    Node& skipText = kit.node(skip, "Text", {0.5f, 0.5f}, {124, 56}, {24, 3});
    kit.localize(kit.text(skipText, 27.0f, colours::kInk), "skip");
    kit.button(skip, [&panel] { panel.PressSkip(); });
    panel.skipButton = skip.handle();
    // The balance, Skip's twin on the left (coins still fly to the claim overlay's display).
    Node& balance = kit.node(top, "Balance", {0.0f, 1.0f}, {196, 70}, {112, -196});
    ButtonCoin::Build(ui, balance, false);
    panel.balance = balance.handle();

    // The message line and the tutorial line.
    // Messages show over the level sign, between pause and restart, where no tube ever is.
    Node& noti = kit.node(root, "Noti", {0.5f, 1.0f}, {440, 104}, {0, -86});
    kit.picture(noti, "ui-shade-440x104", art::shade(440, 104), 440, 104);
    Node& notiText = kit.node(noti, "Text", {0.5f, 0.5f}, {410, 96}, {0, 0});
    panel.textNoti = &kit.text(notiText, 29.0f, colours::kCream);
    panel.textNoti->wrap = true;
    panel.textNoti->shrinkToFit = true;
    noti.addComponent<CanvasGroup>();
    panel.notiBar = noti.handle();

    Node& tutorial = kit.node(root, "Tutorial", {0.5f, 0.0f}, {640, 80}, {0, 330});
    kit.picture(tutorial, "ui-shade-640", art::shade(640, 80), 640, 80);
    Node& tutorialText = kit.node(tutorial, "Text", {0.5f, 0.5f}, {600, 72}, {0, 0});
    panel.textTutorial = &kit.text(tutorialText, 28.0f, colours::kCream);
    panel.textTutorial->wrap = true;
    panel.textTutorial->shrinkToFit = true;
    panel.tutorialBar = tutorial.handle();

    // The bottom bar: a shelf with four slots; each slot holds one power-up button.
    Node& bar = kit.node(root, "ListButton", {0.5f, 0.0f}, {700, 230}, {0, 140});
    // Read before any slide has moved the bar. Every later slide, and the inset calculation,
    // measures from this resting height.
    panel.rootYListButton = bar.localPosition().y;
    panel.listButton = bar.handle();
    Node& shelf = kit.node(bar, "Shelf", {0.5f, 0.5f}, {700, 200}, {0, -6});
    // The bar's backing is part of the screen: a touch on it never reaches a tube.
    kit.picture(shelf, "ui-shelf-700", art::shelf(700, 200), 700, 200, true);
    panel.listButtonHide = shelf.handle();
    Node& slots = kit.node(bar, "PowerupParent", {0.5f, 0.5f}, {680, 220}, {0, 0});
    panel.powerupParent = slots.handle();
    panel.powerUpRow = slots.handle();
    // Slot centres are 170 units apart: -255, -85, 85 and 255. With tiles 150 wide that leaves 20
    // units between neighbours.
    for (std::size_t i = 0; i < kBuffs.size(); ++i) {
        const TypeBuff type = kBuffs[i];
        Node& slot =
            kit.node(slots, "Slot" + std::to_string(i), {0.5f, 0.5f}, {kTutorialTileWidth, 210},
                     {-255.0f + 170.0f * static_cast<float>(i), 0});
        // The tile is a child of the slot and not the slot itself, so the tutorial can take the
        // tile away and leave an empty slot to mark where it belongs.
        Node& tile =
            kit.node(slot, std::string(core::nameOf(type)), {0.5f, 0.5f}, {150, 210}, {0, 0});
        Node& face = kit.node(tile, "Face", {0.5f, 0.5f}, {136, 136}, {0, 22});
        kit.picture(face, "ui-tile-136", art::tile(136, 136), 136, 136, true);
        Node& glow = kit.node(tile, "Suggestion", {0.5f, 0.5f}, {164, 164}, {0, 22});
        kit.picture(glow, "ui-glow-164",
                    "<svg xmlns='http://www.w3.org/2000/svg' width='164' "
                    "height='164'><defs><radialGradient id='g'>"
                    "<stop offset='0.55' stop-color='#fff3a0' stop-opacity='0.9'/><stop offset='1' "
                    "stop-color='#ffb020' stop-opacity='0'/></radialGradient></defs>"
                    "<rect width='164' height='164' rx='40' fill='url(#g)'/></svg>",
                    164, 164);
        // Made after the face but moved to the front of the sibling list, so it is drawn behind.
        // At 164 against 136 units it shows as a rim around the tile.
        glow.setSiblingIndex(0);
        glow.setActive(false);
        Node& icon = kit.node(tile, "IconPowerUp", {0.5f, 0.5f}, {92, 92}, {0, 26});
        kit.picture(icon, "ui-icon-buff-" + std::string(core::nameOf(type)),
                    art::icon(iconOf(type), 92), 92, 92);
        Node& name = kit.node(tile, "Name", {0.5f, 0.5f}, {160, 40}, {0, -72});
        kit.localize(kit.text(name, 26.0f, colours::kCream), nameKeyOf(type),
                     [type] { return powerUpName(type); });
        Node& badge = kit.node(tile, "Badge", {0.5f, 0.5f}, {56, 56}, {52, 74});
        kit.picture(badge, "ui-badge-red-56", art::badge(56, false), 56, 56);
        Node& number = kit.node(badge, "Number", {0.5f, 0.5f}, {56, 50}, {0, 1});
        auto& numberText = kit.text(number, 28.0f, Colour::white());
        numberText.shrinkToFit = true;  // "999+" stays inside the badge
        // Takes the same place and size as the count badge, and starts hidden.
        Node& plus = kit.node(tile, "IconAddNumber", {0.5f, 0.5f}, {56, 56}, {52, 74});
        kit.picture(plus, "ui-badge-green-56", art::badge(56, true), 56, 56);
        Node& plusGlyph = kit.node(plus, "Plus", {0.5f, 0.5f}, {34, 34}, {0, 0});
        kit.picture(plusGlyph, "ui-icon-plus-34", art::icon(art::Icon::Plus, 34), 34, 34);
        plus.setActive(false);

        // The assignment at the end of this block picks its target by type: the conditional yields
        // one of the four member pointers itself, not a copy, so powerUp() can later find this
        // button.
        auto& button = tile.addComponent<PowerUpButton>();
        button.button = &kit.button(tile, [&panel, type] { panel.PressPowerUp(type); });
        button.textNumber = &numberText;
        button.badge = badge.handle();
        button.suggetion = glow.handle();
        button.iconAddNumber = plus.handle();
        button.iconPowerUp = icon.handle();
        (type == TypeBuff::Undo    ? panel.undoPowerUp
         : type == TypeBuff::Hint  ? panel.hintPowerUp
         : type == TypeBuff::Drain ? panel.drainPowerUp
                                   : panel.addTubePowerUp) = &button;
    }

    // The power-up tutorial: a dimming overlay that catches touches, a pointing hand and a line.
    Node& tut = kit.fill(root, "TutPanel");
    // Starts fully transparent; ShowTutorialPowerUp fades it up to targetAlpha.
    panel.tutShade = &kit.flat(tut, colours::kDim.withAlpha(0.0f), true);
    // The button covers the whole overlay, so a tap anywhere beside the raised power-up closes the
    // tutorial.
    kit.button(tut, [&panel] { panel.CloseTutorialPowerUp(); }).bounce = false;
    // Above the hand that points at the button.
    Node& tutLine = kit.node(tut, "Text", {0.5f, 0.0f}, {640, 80}, {0, 430});
    kit.picture(tutLine, "ui-shade-640", art::shade(640, 80), 640, 80);
    Node& tutLineText = kit.node(tutLine, "Text", {0.5f, 0.5f}, {610, 68}, {0, 0});
    panel.tutText = &kit.text(tutLineText, 30.0f, colours::kCream);
    panel.tutText->wrap = true;
    panel.tutText->shrinkToFit = true;
    Node& hand = kit.node(tut, "HandTut", {0.5f, 0.5f}, {110, 110}, {0, 0});
    kit.picture(hand, "ui-icon-hand-110", art::icon(art::Icon::Hand, 110), 110, 110);
    panel.handTut = hand.handle();
    panel.tutPanel = tut.handle();
    tut.setActive(false);

    // The full-screen blocker over the buttons (while the board is solved or a pour is locked).
    Node& blocker = kit.fill(root, "IgnorButton");
    blocker.addComponent<Blocker>();
    panel.ignorButton = blocker.handle();
    blocker.setActive(false);
    noti.setActive(false);
    tutorial.setActive(false);
    return panel;
}

// Brings the screen up to date with the current level and mode, since both may have changed while
// it was off. The two subscriptions made here last until onDisable.
void GameplayPanel::onEnable() {
    ScreenServices& s = ui.services();
    disposableResource =
        sdk::GameSignals::powerUpsChanged().Subscribe([this] { UpdateResource(); });
    languageChanged = TextsChanged().Subscribe([this] { Relocalize(); });
    // A blocker left on from the previous level would make PressPowerUp and PressRestart return at
    // once.
    ActiveIgnorUI(false);
    if (s.pause) s.pause->Apply();
    // The panel is the key under which the source is registered, and onDisable clears it with the
    // same key. The callback uses this, so it must not stay registered after the panel has gone.
    if (s.play) s.play->boardScene().SetInsetSource(this, [this] { return CoveredInsets(); });
    // The bottom banner, when the player is far enough for one (it keeps its own strip clear).
    if (s.banner) s.banner->ShowBanner();

    // Level label: the campaign only.
    if (Node* plaque = levelPlaque.get()) plaque->setActive(s.mode() == core::Mode::Campaign);
    if (Text* t = textLevel.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    CheckShowSkip();
    UpdateResource();
    // Puts out a glow and stops a hint timer left from before.
    CancelSuggestPowerupCurrent();
    if (Node* row = powerUpRow.get()) row->setActive(powerUpsShown());
    if (Node* bar = listButton.get()) {
        // An older slide would go on writing the same height, so it is stopped before the bar is
        // placed at its start.
        barTween.kill();
        Vec3 p = bar->localPosition();
        bar->setLocalPosition({p.x, rootYListButton + kBarHiddenOffset, p.z});
        // The tutorial check waits for the end of the slide because the hand is placed from the
        // button's position at that moment. Unscaled time keeps the bar moving when the pause
        // changes the scene's time scale.
        barTween = scene()
                       ->tweens()
                       .localMoveY(*bar, rootYListButton, kBarSlideIn)
                       .unscaled()
                       .onComplete([this] { CheckTutorialPowerUp(); });
    }
    if (Node* companion = listButtonHide.get()) companion->setActive(powerUpsShown());

    // The challenge clock.
    if (s.challenge() && s.data) {
        if (Node* c = clockNode.get()) c->setActive(true);
        timeCountDown->SetTime(s.data->TIME_MODE_CHALLENGE(), [this] { OnTimeOut(); });
    } else {
        // Outside a challenge, or without stored data to give the time limit, the clock is stopped
        // as well as hidden so that no time-out can come from it.
        timeCountDown->Stop();
        if (Node* c = clockNode.get()) c->setActive(false);
    }
}

// Undoes what onEnable hooked up and stops the timers that could still call into the panel.
void GameplayPanel::onDisable() {
    if (ScreenServices& s = ui.services(); s.play) s.play->boardScene().SetInsetSource(this, {});
    disposableResource.Dispose();
    languageChanged.Dispose();
    suggestRoutine.kill();
    // Closing puts the borrowed button back into its slot and releases the pause held for the
    // tutorial; otherwise the hold would outlast the screen.
    if (tutorialShown()) CloseTutorialPowerUp();
    timeCountDown->Stop();
}

// Modes other than the campaign show the power-ups from the start. In the campaign they come with
// a level: if the threshold were 5, level 4 would hide them and level 5 show them. Without stored
// data there is no threshold, and they are shown.
bool GameplayPanel::powerUpsShown() const {
    const ScreenServices& s = ui.services();
    if (s.mode() != core::Mode::Campaign) return true;
    return !s.data || s.level() >= s.data->LEVEL_SHOW_POWERUP();
}

void GameplayPanel::OnTimeOut() {
    // A skipped or solved level is already on its way to the victory: no time-out then.
    const ScreenServices& s = ui.services();
    if (s.play && (s.play->victoryStarted() || s.play->IsSolved())) return;
    ui.ActiveOutOfTimePanel(true);
}

// The tween is stopped first, so that its closing callback has nothing left to do on a bar that
// may be shown again.
void GameplayPanel::HideNoti() {
    notiTween.kill();
    if (Node* n = notiBar.get()) n->setActive(false);
}

// Fades a message in, holds it and fades it out, 0.2 + 1.6 + 0.3 = 2.1 seconds in all. A new
// message replaces the one on show and starts the time afresh. The key is kept so that Relocalize
// can redo the text.
void GameplayPanel::ShowNoti(const std::string& key) {
    Node* n = notiBar.get();
    if (!n) return;
    notiKey = key;
    if (Text* t = textNoti.get()) {
        t->setText(LocalizeKey(key));
        ApplyFont(*t);
    }
    // Without this the previous message's sequence would fade out and hide the new one early.
    notiTween.kill();
    n->setActive(true);
    auto* group = n->getComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    auto& tweens = scene()->tweens();
    // The callback runs about two seconds later, so it holds a handle and looks the node up again
    // instead of keeping a pointer.
    NodeHandle handle = n->handle();
    notiTween = tweens.sequence()
                    .append(tweens.fade(*group, 1.0f, 0.2f))
                    .appendInterval(kNotiShowSeconds)
                    .append(tweens.fade(*group, 0.0f, 0.3f))
                    .appendCallback([handle] {
                        if (Node* bar = handle.get()) bar->setActive(false);
                    })
                    .target(*n)
                    .unscaled();
}

// Texts set from a key go through here because they carry no label that refreshes itself. Hidden
// lines are redone too, as long as they have a key. The font is applied again with the text, as
// everywhere a text is set.
void GameplayPanel::Relocalize() {
    // The lines shown from a key follow a change of language like the fixed labels do.
    auto redo = [](Text* t, const std::string& key) {
        if (!t || key.empty()) return;
        t->setText(LocalizeKey(key));
        ApplyFont(*t);
    };
    redo(textNoti.get(), notiKey);
    redo(textTutorial.get(), tutorialKey);
    if (tutorialShown()) {
        redo(tutText.get(),
             tutorialBuff == TypeBuff::Hint ? std::string("tut_powerup_hint") : "tut_powerup_tube");
    }
}

// Despite the name, it resets more than the skip button: the tutorial-line flag, the pause state,
// the plaque and the power-up row are all brought in line with the level.
void GameplayPanel::CheckShowSkip() {
    const ScreenServices& s = ui.services();
    // Called at every level set-up, before its tutorial line is shown.
    tutorialLineThisLevel = false;
    // Also called at every level set-up, which clears the controller's pause: overlays still
    // shown keep theirs, and the plaque and the bar follow the new level.
    if (s.pause) s.pause->Apply();
    // While the panel is off this part is skipped; onEnable does the same work when it comes back.
    if (isActiveAndEnabled()) {
        if (Node* plaque = levelPlaque.get()) plaque->setActive(s.mode() == core::Mode::Campaign);
        if (Text* t = textLevel.get()) {
            if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
        }
        if (Node* row = powerUpRow.get()) row->setActive(powerUpsShown());
        if (Node* companion = listButtonHide.get()) companion->setActive(powerUpsShown());
    }
    // The count must reach the threshold: with a threshold of 3, two restarts keep the button
    // hidden and the third shows it. Without stored data it stays hidden.
    const bool show =
        s.data && s.data->numberRestartCache >= s.data->REMOVE_NUMBER_RESTART_GAME_SHOW_BTN_SKIP();
    if (Node* n = skipButton.get()) n->setActive(show);
}

void GameplayPanel::ActiveIgnorUI(bool on) {
    if (Node* n = ignorButton.get()) n->setActive(on);
}

// Sets the flag as well as showing the line, because CoveredInsets reserves room by the flag and
// not by whether the line is visible.
void GameplayPanel::ActiveTutorial(const std::string& key) {
    tutorialKey = key;
    tutorialLineThisLevel = true;
    if (Text* t = textTutorial.get()) {
        t->setText(LocalizeKey(key));
        ApplyFont(*t);
    }
    if (Node* n = tutorialBar.get()) n->setActive(true);
}

// Leaves tutorialLineThisLevel set, so the room kept for the line stays until the next level
// set-up and the board's insets do not change in mid-level.
void GameplayPanel::HideTutorial() {
    if (Node* n = tutorialBar.get()) n->setActive(false);
}

// Stops the waiting timer only. A button that already glows goes on glowing until
// CancelSuggestPowerupCurrent.
void GameplayPanel::CancelSuggestHint() {
    suggestRoutine.kill();
}

// Each call starts the wait from zero, so repeated calls push the hint back instead of adding
// timers. The sequence is tied to this node and, unlike the bar's slides, is not marked unscaled.
void GameplayPanel::SuggestHintDelay(int seconds) {
    suggestRoutine.kill();
    suggestRoutine = scene()
                         ->tweens()
                         .sequence()
                         .appendInterval(static_cast<float>(seconds))
                         .appendCallback([this] { Highlight(hintPowerUp); })
                         .target(node());
}

// Points at Drain when the player owns one. With none left, or without stored data, it points at
// AddTube, whatever the stock of that is.
void GameplayPanel::SuggestPowerupWhenFail() {
    const ScreenServices& s = ui.services();
    const bool hasDrain = s.data && s.data->numberDrain() > 0;
    Highlight(hasDrain ? drainPowerUp : addTubePowerUp);
}

// Stops the timer too, since a pending one would light the hint button again after the glow was
// put out.
void GameplayPanel::CancelSuggestPowerupCurrent() {
    suggestRoutine.kill();
    if (currentSuggest) currentSuggest->Suggest(false);
    currentSuggest = nullptr;
}

// Keeps at most one button glowing: the old one goes out before the new one lights up. Null just
// puts the old one out.
void GameplayPanel::Highlight(PowerUpButton* button) {
    if (currentSuggest) currentSuggest->Suggest(false);
    currentSuggest = button;
    if (button) button->Suggest(true);
}

// Clears the controls away for the victory. The bar sinks 50 units over one second while its shelf
// and row vanish at once, and the clock stops so that it cannot run out after the win.
void GameplayPanel::UnActiveUIToWin() {
    if (Node* bar = listButton.get()) {
        barTween.kill();
        barTween =
            scene()->tweens().localMoveY(*bar, rootYListButton - 50.0f, kBarSlideOut).unscaled();
    }
    if (Node* companion = listButtonHide.get()) companion->setActive(false);
    if (Node* row = powerUpRow.get()) row->setActive(false);
    timeCountDown->Stop();
}

// Brings back the bar that UnActiveUIToWin took away. The slide starts from wherever the bar is
// now and, unlike the one in onEnable, does not check for a tutorial when it ends. The clock is
// not started again here.
void GameplayPanel::ShowControls() {
    if (Node* bar = listButton.get()) {
        barTween.kill();
        barTween = scene()->tweens().localMoveY(*bar, rootYListButton, kBarSlideIn).unscaled();
    }
    if (Node* companion = listButtonHide.get()) companion->setActive(powerUpsShown());
    if (Node* row = powerUpRow.get()) row->setActive(powerUpsShown());
}

// The position is in world space and is taken from where the button is now, which during its
// tutorial is on the overlay. A type without a button gives a default position.
economy::Position3 GameplayPanel::GetPosTypeBuff(TypeBuff type) const {
    if (PowerUpButton* b = powerUp(type)) {
        const Vec3 p = b->node().worldPosition();
        return {p.x, p.y, p.z};
    }
    return {};
}

// The pointers are filled in by Build. None has no button and gives null, so callers test the
// result.
PowerUpButton* GameplayPanel::powerUp(TypeBuff type) const {
    switch (type) {
    case TypeBuff::Undo:
        return undoPowerUp;
    case TypeBuff::Hint:
        return hintPowerUp;
    case TypeBuff::Drain:
        return drainPowerUp;
    case TypeBuff::AddTube:
        return addTubePowerUp;
    case TypeBuff::None:
        break;
    }
    return nullptr;
}

void GameplayPanel::UpdateResource() {
    for (TypeBuff type : kBuffs) UpdateNumber(type);
}

// Without stored data the count shown is zero.
void GameplayPanel::UpdateNumber(TypeBuff type) {
    const ScreenServices& s = ui.services();
    if (PowerUpButton* b = powerUp(type)) b->SetCount(s.data ? s.data->GetNumberBuff(type) : 0);
}

int GameplayPanel::Stock::Count(TypeBuff buff) const {
    const ScreenServices& s = panel.ui.services();
    return s.data ? s.data->GetNumberBuff(buff) : 0;
}

// Spends one and redraws that type's number right away, so the badge matches the inventory.
void GameplayPanel::Stock::Take(TypeBuff buff) {
    if (economy::DataManager* data = panel.ui.services().data) data->UseBuff(buff);
    panel.UpdateNumber(buff);
}

// The callback keeps the panel's address, not this object's, and redraws the one number that the
// get-more panel may have changed.
void GameplayPanel::Stock::OnMissing(TypeBuff buff) {
    GameplayPanel* owner = &panel;
    panel.ui.ActiveGetItemPanel(buff, [owner, buff] { owner->UpdateNumber(buff); });
}

// Does nothing without both the stored data and the controller. The stock object passed on is how
// the controller's side reads the count, spends one, or opens the get-more panel when none is
// left.
void GameplayPanel::PressPowerUp(TypeBuff type) {
    ScreenServices& s = ui.services();
    if (!s.data || !s.play || type == TypeBuff::None) return;
    // The blocker is checked here as well, because a call to this method need not have come
    // through a touch that the blocker would have caught.
    if (Node* blocker = ignorButton.get(); blocker && blocker->activeSelf()) return;
    // Hint and AddTube are the two that CheckTutorialPowerUp teaches. Closing comes first, so the
    // button is back in its slot and the tutorial's pause is released before the power-up is
    // tried.
    if ((type == TypeBuff::Hint || type == TypeBuff::AddTube) && tutorialShown())
        CloseTutorialPowerUp();
    // Spent only from the controller's success callback: a power-up that did nothing is kept.
    play::PressPowerUp(*s.play, stock, type, [this] { CancelSuggestPowerupCurrent(); });
}

// Tells the board how much of the safe area's top and bottom the controls cover, in screen units
// with y growing upwards. It takes the lowest edge of the visible top parts and the highest edge
// of the bottom ones, each with a margin. A disabled panel covers nothing.
play::ScreenInsets GameplayPanel::CoveredInsets() const {
    play::ScreenInsets covered;
    if (!isActiveAndEnabled() || scene() == nullptr) return covered;
    // Measured from the safe area's edges: what lies beyond them is the safe area's own inset.
    const Rect safe = scene()->screen().safeArea;
    const float screenTop = safe.max().y;
    const float screenBottom = safe.y;
    // A little air between the screen's parts and the board, in canvas units.
    constexpr float kMargin = 10.0f;
    // Fills in the corners as c[0] bottom left, c[1] top left and c[2] top right. It returns false
    // and leaves the array as it was when the node has no rectangle.
    auto corners = [](Node& n, Vec2 out[4]) {
        auto* rect = n.getComponent<RectTransform>();
        if (rect == nullptr) return false;
        rect->worldCorners(out);
        return true;
    };
    Vec2 c[4];
    float scale = 1.0f;
    // The bar's drawn height over its height in canvas units gives the scale between the two. A
    // bar 230 units high and drawn 115 high gives 0.5, so the margin of 10 becomes 5. Without a
    // usable bar the scale stays 1.
    if (Node* bar = listButton.get(); bar && corners(*bar, c)) {
        const float units = bar->getComponent<RectTransform>()->rect().height;
        if (units > 0.0f) scale = (c[1].y - c[0].y) / units;
    }
    // Starting from the screen's top means that, with no part visible, nothing is covered and no
    // margin is added. With the top at 1600, a lowest edge at 1450 and scale 1, the inset is 150 +
    // 10 = 160.
    float lowestTop = screenTop;
    for (const NodeHandle* part :
         {&levelPlaque, &buttonPause, &buttonRestart, &skipButton, &clockNode, &balance}) {
        Node* n = part->get();
        if (n && n->activeInHierarchy() && corners(*n, c)) lowestTop = std::min(lowestTop, c[0].y);
    }
    if (lowestTop < screenTop) covered.top = screenTop - lowestTop + kMargin * scale;
    float highestBottom = screenBottom;
    // When a slide-in begins the bar is 320 units low; at scale 0.5 the next line adds 160 to its
    // top edge and so gets the resting place at once. The board is then not laid out again for
    // each step of the slide.
    if (Node* bar = listButton.get(); bar && powerUpsShown() && corners(*bar, c)) {
        // Where the bar's top is at rest, also while it slides in.
        highestBottom = c[1].y + (rootYListButton - bar->localPosition().y) * scale;
    }
    // Goes by the level's flag, not by whether the line is visible, so the inset outlasts
    // HideTutorial.
    if (Node* line = tutorialBar.get(); line && tutorialLineThisLevel && corners(*line, c))
        highestBottom = std::max(highestBottom, c[1].y);
    if (highestBottom > screenBottom) covered.bottom = highestBottom - screenBottom + kMargin * scale;
    return covered;
}

// The qualified call is needed: a plain TapReaches would find this method itself. Before the
// double colon the compiler looks for a namespace or type, so the member that is also called ui
// does not get in the way.
bool GameplayPanel::TapReaches(Node& target) const {
    return isActiveAndEnabled() && scene() != nullptr && ui::TapReaches(*scene(), target);
}

// Runs a keyboard action by clicking the button for it, so a key goes through the same callback as
// a tap. It returns true only if the button was reachable and the click was accepted.
bool GameplayPanel::PressByKey(play::PlayAction action) {
    Node* target = nullptr;
    switch (action) {
    case play::PlayAction::Undo:
    case play::PlayAction::Hint:
    case play::PlayAction::Drain:
    case play::PlayAction::AddTube: {
        // The last branch can stand for AddTube because the case labels above let just these four
        // actions in.
        const TypeBuff type = action == play::PlayAction::Undo    ? TypeBuff::Undo
                              : action == play::PlayAction::Hint  ? TypeBuff::Hint
                              : action == play::PlayAction::Drain ? TypeBuff::Drain
                                                                  : TypeBuff::AddTube;
        if (PowerUpButton* b = powerUp(type)) target = &b->node();
        break;
    }
    case play::PlayAction::Restart:
        target = buttonRestart.get();
        break;
    case play::PlayAction::Skip:
        target = skipButton.get();
        break;
    }
    if (target == nullptr || !TapReaches(*target)) return false;
    auto* button = target->getComponent<Button>();
    return button != nullptr && button->click();
}

void GameplayPanel::PressSkip() {
    ScreenServices& s = ui.services();
    if (!s.skipLevel) return;
    // The callback gets its own copy of the function, since the video ends well after this method
    // has returned. Without a video service the level is skipped straight away.
    auto skip = s.skipLevel;
    if (s.video) {
        s.video->ShowRewarded(ads::RewardFor::SkipLevel, [skip] { skip(); });
    } else {
        skip();
    }
}

void GameplayPanel::PressRestart() {
    ScreenServices& s = ui.services();
    if (Node* blocker = ignorButton.get(); blocker && blocker->activeSelf()) return;
    // The restart goes on at once; an interstitial, when one is due, covers it.
    if (s.interstitial) s.interstitial->ShowInterstitial("Restart", {});
    // A restart given through the services takes precedence. AttachGameScreens fills one in when
    // there is a controller, so the direct call is for services set up without it.
    if (s.restartLevel) {
        s.restartLevel();
    } else if (s.play) {
        s.play->Restart();
    }
    // Runs after the restart so that the skip button is judged by the state the restart leaves
    // behind.
    CheckShowSkip();
    if (s.challenge() && s.data) timeCountDown->SetTime(s.data->TIME_MODE_CHALLENGE());
}

// Esc calls this as well, after its own reach test, so both ways open the same panel.
void GameplayPanel::PressPause() {
    ui.ActiveSettingPanel(false);
}

// Reads the overlay's own flag and not the state of its parents. onDisable relies on that: the
// tutorial still counts as open when a parent has been switched off.
bool GameplayPanel::tutorialShown() const {
    Node* t = tutPanel.get();
    return t && t->activeSelf();
}

// Runs when the bar has finished sliding in. Each tutorial belongs to one exact campaign level and
// appears only while that power-up has never been used. If both were set to the same level, Hint
// would come first.
void GameplayPanel::CheckTutorialPowerUp() {
    const ScreenServices& s = ui.services();
    if (s.mode() != core::Mode::Campaign || !s.data || !powerUpsShown()) return;
    const int level = s.level();
    if (level == s.data->LEVEL_TUT_HINT() && s.data->countUseHint() == 0) {
        ShowTutorialPowerUp(TypeBuff::Hint);
    } else if (level == s.data->LEVEL_TUT_ADD_TUBE() && s.data->countUseAddTube() == 0) {
        ShowTutorialPowerUp(TypeBuff::AddTube);
    }
}

// Raises the real button above a dimmed screen and points the hand at it. It does nothing if a
// tutorial is already open, which keeps it to one borrowed button and one empty slot at a time.
void GameplayPanel::ShowTutorialPowerUp(TypeBuff type) {
    PowerUpButton* button = powerUp(type);
    Node* tut = tutPanel.get();
    if (!button || !tut || tutorialShown()) return;
    tutorialBuff = type;
    tut->setActive(true);
    if (Image* shade = tutShade.get()) {
        // The last opening left the shade at its full strength, so it is cleared before the fade.
        shade->setColour(shade->colour().withAlpha(0.0f));
        scene()->tweens().fade(*shade, targetAlpha, 1.0f).unscaled();
    }
    if (Text* t = tutText.get()) {
        t->setText(type == TypeBuff::Hint ? LocalizeKey("tut_powerup_hint")
                                          : LocalizeKey("tut_powerup_tube"));
        ApplyFont(*t);
    }
    // The button goes onto the overlay so that it stays pressable above the dimming.
    Node& b = button->node();
    // Keeping the world position leaves the button where the player saw it in the bar.
    b.setParent(tut, true);
    if (Node* hand = handTut.get()) {
        // The button has just become the overlay's last child and would cover the hand.
        hand->setAsLastSibling();
        // The hand hangs upside down above the button's left half, its fingertip just over the
        // face: the count badge (top right), the name (below) and the line above stay clear.
        Vec2 c[4];
        b.getComponent<RectTransform>()->worldCorners(c);
        // The hand's offset is given for a tile 150 wide. On a tile drawn 300 wide the scale is 2,
        // and {-35, 155} becomes 70 to the left of the middle and 310 above it.
        const float scale = (c[2].x - c[0].x) / kTutorialTileWidth;
        const Vec2 middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        const Vec3 p = b.worldPosition();
        hand->setLocalRotation(180.0f);
        hand->setWorldPosition(
            {middle.x + kTutorialHandAt.x * scale, middle.y + kTutorialHandAt.y * scale, p.z});
        scene()->tweens().killTweensOf(*hand);
        // Read after the hand has been placed, so the bobbing starts from the new spot: 30 units
        // down in half a second and back in the next, without end.
        const Vec3 local = hand->localPosition();
        scene()
            ->tweens()
            .localMoveY(*hand, local.y - 30.0f, 0.5f)
            .ease(Ease::InOutSine)
            .loops(-1, LoopType::Yoyo)
            .unscaled();
    }
    // Paired with the Release in CloseTutorialPowerUp; the panel itself is the key for both.
    if (ui.services().pause) ui.services().pause->Hold(this, false);
}

// Undoes ShowTutorialPowerUp step by step. It may be called when no tutorial is open and then does
// nothing, so a second close cannot release the pause or move a button again.
void GameplayPanel::CloseTutorialPowerUp() {
    Node* tut = tutPanel.get();
    if (!tut || !tut->activeSelf()) return;
    // The bobbing loops forever and would go on running on the hidden hand.
    if (Node* hand = handTut.get()) scene()->tweens().killTweensOf(*hand);
    // The button goes back into the first empty slot.
    if (PowerUpButton* button = powerUp(tutorialBuff)) {
        if (Node* slots = powerupParent.get()) {
            // Just one slot is empty here, the one the button came from, so the first empty one is
            // the right one. Zeroing the local position centres the tile in it again.
            for (std::size_t i = 0; i < slots->childCount(); ++i) {
                Node* slot = slots->child(i);
                if (slot->childCount() == 0) {
                    button->node().setParent(slot, false);
                    button->node().setLocalPosition({0, 0, 0});
                    break;
                }
            }
        }
    }
    tut->setActive(false);
    // Cleared only after the button is back, because the lookup above depends on it.
    tutorialBuff = TypeBuff::None;
    if (ui.services().pause) ui.services().pause->Release(this);
}

}  // namespace tt::ui
