#pragma once

// The daily challenge calendar: one month at a time, each day a cell that shows whether it was
// won and whether it can still be played; arrows move between the month of first opening and
// the current month, the two month pages sliding past each other. The chosen day is played
// for free, or for a rewarded video when it is a missed past day and the setting asks for one.
// After a daily win the won day's star flies from the victory screen onto its cell.

#include <array>
#include <memory>
#include <string_view>

#include "device/pool/ObjectPool.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/ItemDay.h"
#include "ui/MonthChallengePanel.h"

namespace tt::ui {

class UIManager;
struct DailyChallengeServices;

class DailyChallengePanel : public platform::Component {
public:
    static constexpr std::array<std::string_view, 12> MonthNames{
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    static constexpr float kSlideTime = 0.2f;

    explicit DailyChallengePanel(UIManager& ui) : ui(ui) {}
    static DailyChallengePanel& Build(UIManager& ui, platform::Node& root);

    int month = 0;
    int year = 0;
    std::array<MonthChallengePanel*, 2> pages{};
    int visiblePage = 0;
    platform::WeakRef<ItemDay> itemDaySelect;
    platform::NodeHandle buttonClose, buttonCollection, buttonPlay, buttonPlayVideo,
        buttonPrevious, buttonNext;
    platform::NodeHandle starEffect;
    float endScale = 0.1f;
    platform::NodeHandle refPoint;  // its x is half the slide

    MonthChallengePanel& visible() const { return *pages[static_cast<std::size_t>(visiblePage)]; }
    MonthChallengePanel& other() const { return *pages[static_cast<std::size_t>(1 - visiblePage)]; }

    void SelectLatestDay();
    void UpdateArrows();
    void UpdatePlayButtons();
    void PlaySelectedDay();
    void PlayByVideo();
    void PreviousMonth() { ChangeMonth(-1); }
    void NextMonth() { ChangeMonth(+1); }
    void EffectClaimStar();
    void Close();
    void OpenCollection();
    void OpenTutorial();

    bool sliding() const { return slide.valid() && slide.active(); }
    bool claiming() const { return claim.valid() && claim.active(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void OnSelect(ItemDay& item);
    void ChangeMonth(int delta);
    bool busy() const { return sliding() || claiming(); }
    DailyChallengeServices* services() const;

    UIManager& ui;
    std::unique_ptr<device::PoolTemplate> dayTemplate;
    std::unique_ptr<device::ObjectPool> dayPool;
    platform::Tween slide;
    platform::Sequence claim;
    int shownToday = 0;  // today's Date when the cells were last checked
};

// Shows or hides a node by name under root (the calendar's buttons).
void ShowNode(const platform::NodeHandle& node, bool on);

}  // namespace tt::ui
