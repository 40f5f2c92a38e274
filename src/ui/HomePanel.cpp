/*
 * Builds the home screen and keeps its level, marks, date and monthly picture current. Build makes
 * the nodes once and stores handles to them; after that, showing the panel runs onEnable and so
 * Refresh, which reads the services again. The press methods pass control on to the UI manager or
 * to a service, and most services may be absent. A delayed opening of the spin screen is shared
 * state: Refresh schedules it, and hiding home or pressing play, daily, challenge or spin cancels
 * it.
 */
#include "ui/HomePanel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "ads/AdHooks.h"
#include "economy/DataManager.h"
#include "economy/SpinDataManager.h"
#include "modes/ChallengeData.h"
#include "modes/DailyChallengeData.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/foundation/time/WallClock.h"
#include "play/view/WoodArt.h"
#include "ui/AutoLoadThemeBg.h"
#include "ui/DailyChallengePanel.h"
#include "ui/DailyChallengeServices.h"
#include "ui/HomeArt.h"
#include "ui/ScreenServices.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanel.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

// The box that the month's picture is fitted into. The fallback cup is drawn at 104 as well, so
// keep the two in step.
constexpr float kCupBox = 104.0f;

// The backing's key contains the button's name because the tone differs between buttons. The
// glyph's key comes from the caller, together with the SVG text it stands for.
Node& roundButton(const UiKit& kit, Node& parent, const char* name, Vec2 anchor, Vec2 at,
                  art::ButtonTone tone, const std::string& iconKey, const std::string& icon,
                  std::function<void()> onClick) {
    Node& button = kit.node(parent, name, anchor, {108, 108}, at);
    kit.picture(button, std::string("ui-round-108-") + name, art::round(108, tone), 108, 108,
                true);
    Node& glyph = kit.node(button, "Icon", {0.5f, 0.5f}, {66, 66}, {0, 4});
    kit.picture(glyph, iconKey, icon, 66, 66);
    kit.button(button, std::move(onClick));
    return button;
}

// All marks share one picture key, as they look alike. Whether a mark shows is decided later, in
// Refresh.
Node& mark(const UiKit& kit, Node& parent, const char* name, Vec2 at) {
    Node& dot = kit.node(parent, name, {0.5f, 0.5f}, {44, 44}, at);
    kit.picture(dot, "ui-mark-44", art::markDot(44), 44, 44);
    return dot;
}

// A square wooden tile with a picture and a caption under it.
Node& tileButton(const UiKit& kit, Node& parent, const char* name, float x, Text*& caption,
                 std::function<void()> onClick) {
    // x is measured from the middle of the bottom edge. With tiles 204 wide, places at -230, 0 and
    // 230 leave gaps of 26.
    Node& tile = kit.node(parent, name, {0.5f, 0.0f}, {204, 196}, {x, 176});
    kit.picture(tile, "ui-tile-204x196", art::tile(204, 196), 204, 196, true);
    Node& text = kit.node(tile, "Text", {0.5f, 0.5f}, {188, 44}, {0, -64});
    caption = &kit.text(text, 30.0f, colours::kInk);
    kit.button(tile, std::move(onClick));
    return tile;
}

}  // namespace

// Every callback made here reaches the panel through a weak reference, so one that fires after the
// panel is destroyed does nothing.
HomePanel& HomePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& home = root.addComponent<HomePanel>(ui);
    WeakRef<HomePanel> self(&home);
    // Turns a press method into a plain callback: call(&HomePanel::PressPlay) yields a function
    // without arguments that checks the panel still exists and then calls PressPlay on it.
    auto call = [self](void (HomePanel::*press)()) {
        return [self, press] {
            if (HomePanel* h = self.get()) (h->*press)();
        };
    };

    // The theme in use, over plain wood for a theme without its picture.
    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-home-bg", play::art::woodBackground(720, 1280), 720, 1280, true);
    AutoLoadThemeBg::AddTo(ui, kit.fill(backdrop, "Theme"));

    // Filled in by UIPanel::Build with the page that holds home's own controls; everything from
    // the settings button on is placed under it.
    Node* pageNode = nullptr;
    Node& pagerNode = kit.fill(root, "UIPanel");
    home.pager = &UIPanel::Build(kit, pagerNode, pageNode);
    // Home is already the page shown, so choosing it does nothing. The daily and collection pages
    // replace home, while the skins open without home being hidden here.
    home.pager->onSelect = [self](TypePanel type) {
        HomePanel* h = self.get();
        if (!h) return;
        UIManager& manager = h->ui;
        switch (type) {
        case TypePanel::homePanel:
            break;
        case TypePanel::dailyPanel:
            // Overwrites any day chosen earlier with -1 values, which are no date, before the
            // calendar opens.
            if (auto* daily = manager.services().Find<DailyChallengeServices>();
                daily && daily->data)
                daily->data->SetDayPlay(-1, -1, -1);
            manager.ActiveHomePanel(false);
            manager.ActiveDailyChallengePanel(true);
            break;
        case TypePanel::collectionPanel:
            manager.ActiveHomePanel(false);
            manager.ActiveDailyChallengeCollectionPanel(true);
            break;
        case TypePanel::skinPanel:
            manager.ActiveSkinPanel();
            break;
        }
    };
    Node& page = *pageNode;

    home.buttonSettings = roundButton(kit, page, "ButtonSettings", {0.0f, 1.0f}, {86, -86},
                                      art::ButtonTone::Wood, "ui-home-gear", art::gearIcon(66),
                                      call(&HomePanel::PressSettings))
                              .handle();
    home.buttonSkin =
        roundButton(kit, page, "ButtonSkin", {1.0f, 1.0f}, {-86, -86}, art::ButtonTone::Wood,
                    "ui-home-skin", art::skinIcon(66), call(&HomePanel::PressSkin))
            .handle();
    Node& spin =
        roundButton(kit, page, "ButtonSpin", {1.0f, 1.0f}, {-86, -214}, art::ButtonTone::Amber,
                    "ui-home-wheel", art::wheelIcon(66), call(&HomePanel::PressSpin));
    home.buttonSpin = spin.handle();
    home.spinMark = mark(kit, spin, "SpinMark", {38, 38}).handle();

    // The balance, between the settings and skins buttons (coins still fly to the claim
    // overlay's own display).
    Node& balance = kit.node(page, "Balance", {0.5f, 1.0f}, {220, 70}, {0, -72});
    ButtonCoin::Build(ui, balance, false);

    Node& sign = kit.node(page, "Sign", {0.5f, 1.0f}, {420, 140}, {0, -190});
    kit.picture(sign, "ui-board-420x140", art::board(420, 140), 420, 140);
    kit.shadowedText(sign, "Title", {384, 90}, {0, 6}, 56.0f).setText("Timber Tubes");

    // The first decoration shows; the second (every tube sorted) waits hidden.
    for (int i = 0; i < 2; ++i) {
        Node& decor = kit.node(page, "Decoration" + std::to_string(i), {0.5f, 0.5f}, {520, 300},
                               {0, 110});
        kit.picture(decor, "ui-home-shelf-" + std::to_string(i), art::tubeShelf(520, 300, i == 1),
                    520, 300);
        decor.setActive(i == 0);
        home.decorations[static_cast<std::size_t>(i)] = decor.handle();
    }

    Node& play = kit.node(page, "ButtonPlay", {0.5f, 0.0f}, {420, 136}, {0, 392});
    kit.picture(play, "ui-pill-amber-420x136", art::pill(420, 136, art::ButtonTone::Amber), 420,
                136, true);
    kit.button(play, call(&HomePanel::PressPlay));
    home.buttonPlay = play.handle();
    // The two captions lie in the same place on the button; Refresh shows exactly one of them.
    Node& plain = kit.node(play, "TextPlay", {0.5f, 0.5f}, {360, 96}, {0, 6});
    kit.localize(kit.text(plain, 60.0f, colours::kInk), "play");
    home.plainPlayCaption = plain.handle();
    Node& levelCaption = kit.node(play, "TextPlayLevel", {0.5f, 0.5f}, {360, 96}, {0, 6});
    Text& playLevel = kit.text(levelCaption, 56.0f, colours::kInk);
    home.textPlayLevel = &playLevel;
    // The caption takes its number from textLevel, which is only set further down, so the function
    // must cope with a missing text and falls back to 1. Once textLevel reads 12, refreshing the
    // label gives the level_x text with 12 in it.
    kit.localize(playLevel, "level_x", [self] {
        HomePanel* h = self.get();
        const Text* number = h ? h->textLevel.get() : nullptr;
        return LocalizeFormat("level_x", number ? number->text() : std::string("1"));
    });
    Node& medal = kit.node(play, "Level", {0.5f, 0.5f}, {92, 92}, {196, 52});
    kit.picture(medal, "ui-round-92-wood", art::round(92, art::ButtonTone::Wood), 92, 92);
    Node& number = kit.node(medal, "TextLevel", {0.5f, 0.5f}, {80, 56}, {0, 4});
    home.textLevel = &kit.text(number, 38.0f, colours::kCream);

    // Reused for all three tiles: each tileButton call overwrites it, so it has to be used before
    // the next call.
    Text* caption = nullptr;
    Node& levels =
        tileButton(kit, page, "ButtonLevelSelect", -230, caption, call(&HomePanel::PressLevelSelect));
    kit.localize(*caption, "select_level");
    Node& mapGlyph = kit.node(levels, "Icon", {0.5f, 0.5f}, {100, 100}, {0, 24});
    kit.picture(mapGlyph, "ui-home-map", art::mapIcon(100), 100, 100);
    home.buttonLevelSelect = levels.handle();

    Node& daily = tileButton(kit, page, "ButtonDaily", 0, caption, call(&HomePanel::PressDaily));
    home.dailyDateText = caption;
    // A shownMonth of 0 means that no month has been set, and the caption stays empty, because the
    // index would be -1. Otherwise month 3 picks index 2, the third name, and the day comes from
    // the local clock.
    kit.localize(*caption, "", [self] {
        HomePanel* h = self.get();
        if (!h || h->shownMonth == 0) return std::string();
        const auto today = std::chrono::year_month_day{
            std::chrono::floor<std::chrono::days>(WallClock::NowLocal())};
        return std::string(
                   DailyChallengePanel::MonthNames[static_cast<std::size_t>(h->shownMonth - 1)]) +
               ' ' + std::to_string(static_cast<unsigned>(today.day()));
    });
    // Starts without a texture; RefreshDailyButton supplies the picture and its size. It is no
    // raycast target, so taps go to the tile behind it.
    Node& cup = kit.node(daily, "MonthImage", {0.5f, 0.5f}, {kCupBox, kCupBox}, {0, 24});
    home.dailyMonthImage = &cup.addComponent<Image>();
    cup.getComponent<Image>()->setRaycastTarget(false);
    home.dailyMark = mark(kit, daily, "DailyMark", {84, 80}).handle();
    home.buttonDaily = daily.handle();

    Node& challenge =
        tileButton(kit, page, "ButtonChallenge", 230, caption, call(&HomePanel::PressChallenge));
    kit.localize(*caption, "challenge");
    Node& flag = kit.node(challenge, "Icon", {0.5f, 0.5f}, {100, 100}, {0, 24});
    kit.picture(flag, "ui-home-flag", art::flagIcon(100), 100, 100);
    home.challengeMark = mark(kit, challenge, "ChallengeMark", {84, 80}).handle();
    home.buttonChallenge = challenge.handle();
    return home;
}

// The reached level, never below 1: a provider that returns 0 gives 1, as does having no provider.
int HomePanel::levelUnlock() const {
    const ScreenServices& s = ui.services();
    return s.levelUnlock ? std::max(1, s.levelUnlock()) : 1;
}

// The pager is put back on the home page each time, since it may have been left on another one.
void HomePanel::onEnable() {
    if (pager) pager->ShowActive(TypePanel::homePanel);
    Refresh();
}

void HomePanel::onDisable() {
    // A spin screen due to open over home must not open over what replaced it.
    cancelSpinOpen();
}

// Reads all the services again and can run repeatedly while home is shown. Each service may be
// missing: its mark is then hidden, or its step skipped.
void HomePanel::Refresh() {
    ScreenServices& s = ui.services();
    economy::DataManager* data = s.data;
    auto* daily = s.Find<DailyChallengeServices>();
    economy::SpinDataManager* spin = daily ? daily->spin : nullptr;
    // Done first, so that the mark and the automatic opening below both see the spin state after
    // this check.
    if (spin) spin->CheckCanFreeSpin();
    if (s.banner) s.banner->ShowBanner();
    // Shown as long as no spin has been made today.
    if (Node* n = spinMark.get()) n->setActive(spin && spin->GetNumberSpinDoneInDay() == 0);
    // Drops an opening scheduled by an earlier Refresh; otherwise two of them could run and open
    // the spin screen twice.
    cancelSpinOpen();
    // The automatic opening needs the spin data to ask for it, the setting to be exactly 1, and a
    // scene to supply the tweens.
    if (spin && spin->CheckShowSpinPanel() && data &&
        data->REMOVE_SHOW_SPIN_PANEL_IF_HAVE_FREE_SPIN() == 1 && scene()) {
        WeakRef<HomePanel> self(this);
        // The delay is tied to this node and holds the panel weakly. The handle is kept so that
        // leaving home can cancel it.
        pendingSpin = scene()
                          ->tweens()
                          .sequence()
                          .appendInterval(kSpinOpenDelay)
                          .appendCallback([self] {
                              if (HomePanel* h = self.get()) h->ui.ActiveSpinPanel();
                          })
                          .target(node());
    }
    // Must come before the play caption is refreshed below, because that caption copies its number
    // from this text.
    if (Text* t = textLevel.get()) t->setText(std::to_string(levelUnlock()));
    RefreshDailyButton();
    if (Node* n = challengeMark.get()) {
        modes::ChallengeData* challenges = s.Find<modes::ChallengeData>();
        n->setActive(challenges && challenges->ShowBadge(levelUnlock()));
    }
    // The caption does not follow textLevel by itself, so its label is told to build the text
    // again.
    if (Text* t = textPlayLevel.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    // Without settings the plain caption is used. The two calls get opposite values, so the
    // captions never overlap and the button is never blank.
    const bool levelOnPlay = data && data->SHOW_LEVEL_BUTTON_PLAY() != 0;
    if (Text* t = textPlayLevel.get()) t->node().setActive(levelOnPlay);
    if (Node* n = plainPlayCaption.get()) n->setActive(!levelOnPlay);
}

// Updates the tile's month picture, its date and its mark. The picture changes only with the
// month, but the date and mark are worked out on every call.
void HomePanel::RefreshDailyButton() {
    ScreenServices& s = ui.services();
    // Level 12 applies when there are no settings.
    const int required = s.data ? s.data->LEVEL_UNLOCK_DAILY_CHALLENGE() : 12;
    auto* daily = s.Find<DailyChallengeServices>();
    // The date and its cup show either way; below the level the button answers with a notice.
    const auto today =
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(WallClock::NowLocal())};
    const int month = static_cast<int>(static_cast<unsigned>(today.month()));
    // Spares loading and fitting the picture again each time home is shown within the same month.
    if (month != shownMonth) {
        shownMonth = month;
        if (Image* image = dailyMonthImage.get()) {
            TexturePtr picture;
            // The month's own picture is looked up by number, such as Cup/3 for March. If none is
            // found, the drawn cup takes its place.
            if (ui.kit().textures && s.resources)
                picture = ui.kit().textures->get(*s.resources,
                                                 ResourcePath("Cup") / month);
            if (!picture && ui.kit().textures)
                picture = ui.kit().textures->getSvgText("ui-home-cup", art::cupIcon(104), 104, 104);
            image->texture = picture;
            // The month's own picture at its own proportions, within the tile's picture box.
            Vec2 size{kCupBox, kCupBox};
            // The smaller ratio keeps the whole picture inside the box: 208 by 104 gives min(0.5,
            // 1) = 0.5, so it shows at 104 by 52. Smaller pictures are enlarged in the same way.
            // The size check avoids dividing by zero.
            if (picture && picture->width() > 0 && picture->height() > 0) {
                const float scale = std::min(kCupBox / static_cast<float>(picture->width()),
                                             kCupBox / static_cast<float>(picture->height()));
                size = {static_cast<float>(picture->width()) * scale,
                        static_cast<float>(picture->height()) * scale};
            }
            if (auto* rect = image->node().getComponent<RectTransform>()) rect->setSizeDelta(size);
        }
    }
    // Runs even when the month is unchanged, because the day in the caption may have moved on.
    if (Text* t = dailyDateText.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    Node* markNode = dailyMark.get();
    if (!markNode) return;
    // Reaching the required level is enough: with 12 required, level 11 hides the mark and level
    // 12 goes on to the check below.
    if (levelUnlock() < required) {
        markNode->setActive(false);
        return;
    }
    // The mark stays until today's challenge is complete, and it also shows when there is no daily
    // data to ask.
    markNode->setActive(!(daily && daily->data && daily->data->CheckDayNowComplete()));
}

// Holds only until the next Refresh, which decides again from the day's spin count.
void HomePanel::HideSpinMark() {
    if (Node* n = spinMark.get()) n->setActive(false);
}

// The level is read at the press, and the callback captures the manager and the level but not this
// panel, so it does not depend on home still existing. Inside it the restart count is cleared
// before the level starts, and the gameplay panel is shown before home is hidden.
void HomePanel::PressPlay() {
    cancelSpinOpen();
    const int level = levelUnlock();
    UIManager& manager = ui;
    manager.ActiveTransitionPanel([&manager, level] {
        // The play button starts the reached level afresh: its restarts count from 0.
        if (economy::DataManager* data = manager.services().data) data->numberRestartCache = 0;
        if (auto playLevel = manager.services().playCampaignLevel) playLevel(level);
        manager.ActiveGameplayPanel(true);
        manager.ActiveHomePanel(false);
    });
}

void HomePanel::PressLevelSelect() {
    ui.ActiveSelectLevelPanel(true);
}

// PressDailyButton normally decides what happens. Only when it returns false and there are no
// daily services is the calendar opened directly; with services present, a false result ends the
// press here.
void HomePanel::PressDaily() {
    cancelSpinOpen();
    // The daily flow's own rule: a notice below its level, else the calendar or today's level.
    if (!PressDailyButton(ui) && !ui.services().Find<DailyChallengeServices>()) {
        ui.ActiveHomePanel(false);
        ui.ActiveDailyChallengePanel(true);
    }
}

void HomePanel::PressChallenge() {
    const ScreenServices& s = ui.services();
    modes::ChallengeData* challenges = s.Find<modes::ChallengeData>();
    if (!challenges) return;
    const int required = challenges->settings().LEVEL_UNLOCK_CHALLENGE_NORMAL();
    // Equal levels are turned away too: with 10 required, level 10 gets the notice and level 11
    // goes in.
    if (required >= levelUnlock()) {
        ui.ShowNoti("unlock_level_x", std::to_string(required));
        return;
    }
    // Cancelled only once the press is accepted, so a press that ends in the notice leaves a
    // scheduled spin screen alone.
    cancelSpinOpen();
    if (s.openChallengeModeScreen) s.openChallengeModeScreen();
    // Home hides under it, so that closing it shows home afresh (its marks read again).
    ui.ActiveHomePanel(false);
}

// The scheduled opening is dropped first, or it would open the spin screen a second time.
void HomePanel::PressSpin() {
    cancelSpinOpen();
    ui.ActiveSpinPanel();
}

void HomePanel::PressSkin() {
    ui.ActiveSkinPanel();
}

void HomePanel::PressSettings() {
    ui.ActiveSettingPanel(true);
}

}  // namespace tt::ui
