/*
 * Runs the daily challenge calendar: choosing a day, turning months, starting the day's level and
 * flying a star to a day just won. Two month pages take turns: one is visible while the other
 * waits to be loaded and slid in, and both draw their day cells from one pool. The chosen cell is
 * held in itemDaySelect, and the play buttons are worked out from it, so UpdatePlayButtons has to
 * follow a change of selection. Handlers that would disturb a slide or the star's flight return
 * early while busy().
 */
#include "ui/DailyChallengePanel.h"

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataManager.h"
#include "modes/DailyChallengeData.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/view/WoodArt.h"
#include "ui/DailyChallengeServices.h"
#include "ui/DailySpinArt.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

// Months coded this way can be compared but not stepped by adding: 202312 is followed by 202401.
// ChangeMonth therefore carries the year by hand.
int monthIndex(int m, int y) {
    return y * 100 + m;
}

int monthIndexOf(LocalTime t) {
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(t)};
    return monthIndex(static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(ymd.year()));
}

// Accepts null because the slide looks its pages up by handle on each step, and a page may be gone
// by then. The vertical position is kept.
void setX(Node* page, float x) {
    if (!page) return;
    if (auto* rect = page->getComponent<RectTransform>())
        rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

Node& roundButton(const UiKit& kit, Node& parent, const char* name, Vec2 anchor, Vec2 at,
                  const std::string& key, const std::string& svg, std::function<void()> onClick) {
    Node& b = kit.node(parent, name, anchor, {96, 96}, at);
    kit.picture(b, key, svg, 96, 96, true);
    kit.button(b, std::move(onClick));
    return b;
}

// The free and the video button share one place on the screen, and UpdatePlayButtons shows at most
// one of them. The video form narrows the label from 340 to 240 and moves it 36 to the right to
// leave room for the icon.
Node& playButton(const UiKit& kit, Node& parent, const char* name, bool video,
                 std::function<void()> onClick) {
    Node& b = kit.node(parent, name, {0.5f, 0.0f}, {380, 110}, {0, 120});
    kit.picture(b, "ui-pill-green-380x110", art::pill(380, 110, art::ButtonTone::Green), 380, 110,
                true);
    if (video) {
        Node& icon = kit.node(b, "Icon", {0.0f, 0.5f}, {70, 70}, {70, 4});
        kit.picture(icon, "ui-icon-video-70", art::icon(art::Icon::Video, 70), 70, 70);
    }
    Node& label = kit.node(b, "Text", {0.5f, 0.5f}, {video ? 240.0f : 340.0f, 84}, {video ? 36.0f : 0.0f, 6});
    kit.localize(kit.text(label, 50.0f, Colour::white()), "play");
    kit.button(b, std::move(onClick));
    return b;
}

}  // namespace

void ShowNode(const NodeHandle& node, bool on) {
    if (Node* n = node.get()) n->setActive(on);
}

DailyChallengePanel& DailyChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<DailyChallengePanel>(ui);
    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-home-bg", play::art::woodBackground(720, 1280), 720, 1280, true);

    // The cells' pool rests under a hidden node of the calendar.
    Node& resting = kit.node(root, "ItemDay_pool", {0.5f, 0.5f}, {0, 0});
    resting.setActive(false);
    Scene& scene = kit.scene;
    // The maker runs whenever the pool needs a new cell, not just during Build, so the kit and the
    // resting node it refers to must outlive the pool.
    panel.dayTemplate = std::make_unique<device::PoolTemplate>(
        "ItemDay", [&kit, &scene, &resting]() -> std::unique_ptr<device::Poolable> {
            Node& n = kit.node(resting, "ItemDay", {0.5f, 0.5f}, {ItemDay::kSize, ItemDay::kSize});
            (void)scene;
            return std::make_unique<PooledItemDay>(ItemDay::Build(kit, n), resting);
        });
    panel.dayPool = std::make_unique<device::ObjectPool>(*panel.dayTemplate);

    WeakRef<DailyChallengePanel> self(&panel);
    // Turns a method of the panel into a callback that holds the panel weakly, so a button or page
    // can keep it without keeping the panel alive.
    auto call = [self](void (DailyChallengePanel::*action)()) {
        return [self, action] {
            if (DailyChallengePanel* p = self.get()) (p->*action)();
        };
    };
    Node& pagesNode = kit.fill(root, "Pages");
    for (int i = 0; i < 2; ++i) {
        Node& page = kit.node(pagesNode, "MonthChallengePanel" + std::to_string(i), {0.5f, 0.5f},
                              {660, 880}, {0, 10});
        panel.pages[static_cast<std::size_t>(i)] = &MonthChallengePanel::Build(
            ui, page, *panel.dayPool, call(&DailyChallengePanel::OpenTutorial));
        page.setActive(i == 0);
    }
    // Marks half the slide distance: ChangeMonth doubles its x of 360, so a page travels 720
    // units.
    Node& ref = kit.node(root, "RefPoint", {0.5f, 0.5f}, {0, 0}, {360, 0});
    panel.refPoint = ref.handle();

    panel.buttonClose =
        roundButton(kit, root, "ButtonClose", {0.0f, 1.0f}, {74, -84}, "ui-icon-close-96",
                    art::icon(art::Icon::Close, 96), call(&DailyChallengePanel::Close))
            .handle();
    panel.buttonCollection =
        roundButton(kit, root, "ButtonCollection", {1.0f, 1.0f}, {-74, -84}, "ui-cup-button-96",
                    art::cupButton(96), call(&DailyChallengePanel::OpenCollection))
            .handle();
    Node& plaque = kit.node(root, "TitlePlaque", {0.5f, 1.0f}, {420, 100}, {0, -84});
    kit.picture(plaque, "ui-plaque-dark-420", art::board(420, 100, true), 420, 100);
    Text& title = kit.shadowedText(plaque, "TextTitle", {390, 80}, {0, 4}, 42.0f);
    kit.localize(title, "daily_challenge");
    if (Node* shadow = plaque.find("TextTitleShadow"))
        kit.localize(*shadow->getComponent<Text>(), "daily_challenge");

    panel.buttonPrevious =
        roundButton(kit, root, "ButtonPrevious", {0.5f, 0.5f}, {-230, 340}, "ui-arrow-left-96",
                    art::arrow(96, true), call(&DailyChallengePanel::PreviousMonth))
            .handle();
    panel.buttonNext =
        roundButton(kit, root, "ButtonNext", {0.5f, 0.5f}, {230, 340}, "ui-arrow-right-96",
                    art::arrow(96, false), call(&DailyChallengePanel::NextMonth))
            .handle();
    panel.buttonPlay =
        playButton(kit, root, "ButtonPlay", false, call(&DailyChallengePanel::PlaySelectedDay))
            .handle();
    panel.buttonPlayVideo =
        playButton(kit, root, "ButtonPlayVideo", true, call(&DailyChallengePanel::PlayByVideo))
            .handle();

    Node& star = kit.node(root, "StarEffect", {0.5f, 0.5f}, {120, 120});
    kit.picture(star, "ui-star-120", art::star(120), 120, 120);
    star.setActive(false);
    panel.starEffect = star.handle();
    return panel;
}

DailyChallengeServices* DailyChallengePanel::services() const {
    return ui.services().Find<DailyChallengeServices>();
}

void DailyChallengePanel::onEnable() {
    DailyChallengeServices* daily = services();
    if (!daily || !daily->data) return;
    modes::DailyChallengeData& data = *daily->data;
    // A day still marked as being played when the calendar opens is taken as won: its month is
    // shown and the star flies. Whoever leads here without a win has to clear the mark first, as
    // OpenCollection does.
    const bool won = data.IsPlayingDailyMode();
    if (won) {
        month = data.month;
        year = data.year;
    } else {
        // The date is one number, year then month then day: 20240315 / 100 % 100 gives month 3,
        // and 20240315 / 10000 gives 2024.
        const int today = TodayDate();
        month = today / 100 % 100;
        year = today / 10000;
    }
    WeakRef<DailyChallengePanel> self(this);
    visible().LoadDataMonthy(month, year, [self](ItemDay& item) {
        if (DailyChallengePanel* p = self.get()) p->OnSelect(item);
    });
    setX(&visible().node(), 0.0f);
    visible().node().setActive(true);
    // A slide cut short by closing the screen can leave the second page active and off centre, so
    // it is emptied and hidden here.
    other().ReturnItems();
    other().node().setActive(false);
    shownToday = TodayDate();
    itemDaySelect.reset();
    // After a win the selection, arrows and play buttons wait for the star to land; the last step
    // of EffectClaimStar sets them.
    if (!won) {
        SelectLatestDay();
        UpdateArrows();
        UpdatePlayButtons();
    } else {
        EffectClaimStar();
    }
    if (!data.IsFinishTutDailyChallenege()) OpenTutorial();
}

// Stops both animations, so neither goes on behind a hidden screen. The cells go back to the pool
// and may next stand for other days, so the selection is dropped with them.
void DailyChallengePanel::onDisable() {
    slide.kill();
    claim.kill();
    ShowNode(starEffect, false);
    for (MonthChallengePanel* page : pages) page->ReturnItems();
    itemDaySelect.reset();
}

void DailyChallengePanel::update() {
    // Midnight passed with the calendar open: today moves on, and with it what can be chosen.
    if (busy()) return;
    // A date change during an animation is put off, not lost: shownToday keeps the old date, so
    // the first free update still sees the difference.
    const int today = TodayDate();
    if (today == shownToday) return;
    shownToday = today;
    visible().RefreshItems();
    ItemDay* chosen = itemDaySelect.get();
    // The player's own choice stays if it can still be played; otherwise the latest day takes its
    // place.
    if (!chosen || !chosen->selectable()) SelectLatestDay();
    UpdateArrows();
    UpdatePlayButtons();
}

void DailyChallengePanel::OnSelect(ItemDay& item) {
    if (busy()) return;
    // The old cell is cleared before the new one is lit, so tapping the chosen cell again leaves
    // it selected.
    if (ItemDay* old = itemDaySelect.get()) old->SetSelect(false);
    itemDaySelect = &item;
    item.SetSelect(true);
    UpdatePlayButtons();
}

// May end with nothing selected when the visible page offers no day; UpdatePlayButtons then hides
// both buttons.
void DailyChallengePanel::SelectLatestDay() {
    if (ItemDay* old = itemDaySelect.get()) old->SetSelect(false);
    itemDaySelect.reset();
    if (ItemDay* item = visible().SelectLatestDay()) {
        itemDaySelect = item;
        item->SetSelect(true);
    }
}

void DailyChallengePanel::UpdateArrows() {
    DailyChallengeServices* daily = services();
    if (!daily || !daily->data) return;
    // With a first opening in 202311 and now 202402, month 202312 shows both arrows, 202402 just
    // the previous one and 202311 just the next one.
    const int shown = monthIndex(month, year);
    const int current = monthIndexOf(WallClock::NowLocal());
    const int first = monthIndexOf(daily->data->timeFirstOpen());
    ShowNode(buttonNext, shown < current);
    ShowNode(buttonPrevious, first < shown);
}

void DailyChallengePanel::UpdatePlayButtons() {
    ItemDay* chosen = itemDaySelect.get();
    if (!chosen) {
        ShowNode(buttonPlay, false);
        ShowNode(buttonPlayVideo, false);
        return;
    }
    const economy::DataManager* data = ui.services().data;
    const bool videoForMissed = data && data->VIDEO_PLAY_DAILY_CHALLENGE_MISS() != 0;
    // Today's day is free in any case. Other days ask for a video if the setting is not 0; without
    // a data manager they are free too.
    const bool free = !videoForMissed || chosen->date() == TodayDate();
    ShowNode(buttonPlay, free);
    ShowNode(buttonPlayVideo, !free);
}

// Also runs as the reward of a video, when the calendar may have been closed in the meantime, so
// it checks again that the panel is on screen and a day is chosen.
void DailyChallengePanel::PlaySelectedDay() {
    if (busy() || !node().activeInHierarchy()) return;
    DailyChallengeServices* daily = services();
    ItemDay* chosen = itemDaySelect.get();
    if (!daily || !daily->data || !chosen) return;
    // The day may have stopped being choosable while the calendar was open (midnight).
    chosen->Refresh(TodayDate());
    if (!chosen->selectable()) {
        SelectLatestDay();
        UpdatePlayButtons();
        return;
    }
    // The day is recorded before the level is started. If the start fails, the mark is taken back
    // with -1, or the next opening of the calendar would treat the day as won.
    daily->data->SetDayPlay(chosen->day, chosen->month, chosen->year);
    if (economy::DataManager* data = ui.services().data) data->numberRestartCache = 0;
    if (!daily->playDailyChallenge || !daily->playDailyChallenge()) {
        daily->data->SetDayPlay(-1, -1, -1);
        ui.ShowNoti("level_unavailable");
        return;
    }
    // Screens change only after a successful start; a failed one leaves the calendar open under
    // the notice.
    ui.ActiveDailyChallengePanel(false);
    ui.ActiveHomePanel(false);
    ui.ActiveGameplayPanel(true);
}

void DailyChallengePanel::PlayByVideo() {
    if (busy() || !itemDaySelect) return;
    ads::RewardedVideo* video = ui.services().video;
    if (!video) return;
    WeakRef<DailyChallengePanel> self(this);
    // The day is not captured here: PlaySelectedDay reads the selection when the reward arrives
    // and repeats its checks.
    video->ShowRewarded(core::RewardFor::PlayDailyChallenge, [self] {
        if (DailyChallengePanel* p = self.get()) p->PlaySelectedDay();
    });
}

void DailyChallengePanel::ChangeMonth(int delta) {
    DailyChallengeServices* daily = services();
    if (busy() || !daily || !daily->data) return;
    // Handles steps of one month, carrying over the year's end: month 1 with delta -1 gives 0,
    // which becomes month 12 of the year before.
    int m = month + delta;
    int y = year;
    if (m < 1) {
        m = 12;
        --y;
    } else if (m > 12) {
        m = 1;
        ++y;
    }
    const int target = monthIndex(m, y);
    // The arrows are already hidden at these limits; this check also covers a month that changed
    // since they were last updated.
    if (target > monthIndexOf(WallClock::NowLocal()) ||
        target < monthIndexOf(daily->data->timeFirstOpen()))
        return;
    WeakRef<DailyChallengePanel> self(this);
    MonthChallengePanel& incoming = other();
    incoming.LoadDataMonthy(m, y, [self](ItemDay& item) {
        if (DailyChallengePanel* p = self.get()) p->OnSelect(item);
    });
    const Node* ref = refPoint.get();
    // Twice the reference point's 360 gives 720, and the same 360 is used if the point is gone. An
    // earlier month starts at -720 and comes in from the left, a later one from the right.
    const float reach = 2.0f * (ref ? ref->getComponent<RectTransform>()->anchoredPosition().x : 360.0f);
    const float start = delta < 0 ? -reach : reach;
    setX(&incoming.node(), start);
    incoming.node().setActive(true);
    // The arrows stay hidden during the slide; UpdateArrows brings back those that apply to the
    // new month.
    ShowNode(buttonNext, false);
    ShowNode(buttonPrevious, false);
    NodeHandle leaving = visible().node().handle();
    NodeHandle coming = incoming.node().handle();
    // Both pages move by the same t and stay one slide distance apart: with start 720 and t 0.25,
    // the leaving page is at -180 and the incoming one at 540.
    slide = scene()
                ->tweens()
                .value(0.0f, 1.0f, kSlideTime,
                       [leaving, coming, start](float t) {
                           setX(leaving.get(), -start * t);
                           setX(coming.get(), start * (1.0f - t));
                       })
                .target(node())
                .unscaled()
                .onComplete([self, m, y] {
                    DailyChallengePanel* p = self.get();
                    if (!p) return;
                    // visible() still means the leaving page here, so it must be emptied and
                    // hidden before visiblePage flips. Month and year change only now, so a slide
                    // that is stopped midway leaves the old month in force.
                    p->visible().ReturnItems();
                    p->visible().node().setActive(false);
                    p->visiblePage = 1 - p->visiblePage;
                    p->month = m;
                    p->year = y;
                    p->itemDaySelect.reset();
                    p->SelectLatestDay();
                    p->UpdateArrows();
                    p->UpdatePlayButtons();
                });
}

void DailyChallengePanel::EffectClaimStar() {
    DailyChallengeServices* daily = services();
    Node* star = starEffect.get();
    if (!daily || !daily->data || !star) return;
    // The day has to be read before the next line clears it. Clearing it this early also keeps the
    // flight from playing again if the calendar is closed and reopened meanwhile.
    const int wonDay = daily->data->day;
    daily->data->SetDayPlay(-1, -1, -1);
    ShowNode(buttonNext, false);
    ShowNode(buttonPrevious, false);
    ShowNode(buttonPlay, false);
    ShowNode(buttonPlayVideo, false);
    visible().ShowStars(1);
    WeakRef<ItemDay> cell = visible().ItemFor(wonDay);
    // The won day is shown as not yet complete until the star reaches it; the closing callback
    // switches it back.
    if (ItemDay* c = cell.get()) c->ShowComplete(false);

    // From the victory screen's star when it has one, else from the middle of the screen.
    Vec3 from = node().worldPosition();
    if (Node* holder = ui.holder("VictoryDailyChallengePanel"))
        if (Node* victoryStar = holder->findInDescendants("Star")) from = victoryStar->worldPosition();
    star->setWorldPosition(from);
    star->setLocalScale(1.0f);
    star->setActive(true);
    // If the page has no cell for the day, the target is the starting point, so the star changes
    // size on the spot.
    const Vec3 to = cell ? cell->node().worldPosition() : from;
    auto& tweens = scene()->tweens();
    WeakRef<DailyChallengePanel> self(this);
    claim = tweens.sequence();
    // Grows for 0.5 s, rests for 0.3 s, then moves and changes to its end scale together for 1 s,
    // 1.8 s in all. The join makes the last two run side by side.
    claim.append(tweens.scale(*star, 1.3f, 0.5f))
        .appendInterval(0.3f)
        .append(tweens.move(*star, to, 1.0f))
        .join(tweens.scale(*star, endScale, 1.0f))
        .appendCallback([self, cell] {
            DailyChallengePanel* p = self.get();
            if (!p) return;
            ShowNode(p->starEffect, false);
            p->visible().ShowStars(0);
            if (ItemDay* c = cell.get()) c->ShowComplete(true);
            p->UpdateArrows();
            // The selection comes before the play buttons, which are worked out from the chosen
            // cell.
            p->SelectLatestDay();
            p->UpdatePlayButtons();
        });
    // Tied to the panel's node and run on unscaled time, so a changed game speed does not slow or
    // stop the flight.
    claim.target(node()).unscaled();
}

void DailyChallengePanel::Close() {
    ui.ActiveDailyChallengePanel(false);
    ui.ActiveHomePanel(true);
}

// Clears the marked day on the way out, since the collection's back button enables the calendar
// again and a leftover mark would set off the star.
void DailyChallengePanel::OpenCollection() {
    if (DailyChallengeServices* daily = services(); daily && daily->data)
        daily->data->SetDayPlay(-1, -1, -1);
    ui.ActiveDailyChallengePanel(false);
    ui.ActiveDailyChallengeCollectionPanel(true);
}

// Opens over the calendar, which stays active. The month pages call it too, and onEnable does so
// on each opening until the tutorial counts as finished.
void DailyChallengePanel::OpenTutorial() {
    ui.ActiveTutorialDailyChallengePanel(true);
}

}  // namespace tt::ui
