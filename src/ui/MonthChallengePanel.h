#pragma once

// One month page of the daily calendar: the month's cup and title, its stars, and a cell per
// day laid out in weeks starting on Sunday. The calendar keeps two and slides between them.

#include <functional>
#include <string>
#include <vector>

#include "device/pool/ObjectPool.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/ItemDay.h"

namespace tt::ui {

class UIManager;
struct DailyChallengeServices;

class MonthChallengePanel : public platform::Component {
public:
    static constexpr float kCellStep = 88.0f;
    static constexpr int kCupSize = 160;

    MonthChallengePanel(UIManager& ui, device::ObjectPool& pool) : ui(ui), pool(pool) {}
    // Builds the page's nodes under node; help opens the tutorial.
    static MonthChallengePanel& Build(UIManager& ui, platform::Node& node, device::ObjectPool& pool,
                                      std::function<void()> help);

    int month = 0;
    int year = 0;
    std::vector<ItemDay*> listItemDay;  // blanks first, then days 1..n
    platform::WeakRef<platform::Image> imageCup;
    platform::WeakRef<platform::Text> textTitle, textStar;
    platform::NodeHandle completeMark, grid, buttonHelp;
    platform::Colour lockedTint{0.42f, 0.36f, 0.32f, 1.0f};

    // Builds the page for a month: only this page's cells go back to the pool first.
    void LoadDataMonthy(int m, int y, std::function<void(ItemDay&)> onSelect);
    // Stars shown as (won days − offset) / days in the month; the cup is tinted until all
    // days are won.
    void ShowStars(int offset);
    // The last cell that can be chosen, none when there is none.
    ItemDay* SelectLatestDay() const;
    ItemDay* ItemFor(int day) const;
    // Rechecks every cell against today (midnight passed).
    void RefreshItems();
    // Gives this page's cells back to the pool.
    void ReturnItems();

private:
    DailyChallengeServices* services() const;

    UIManager& ui;
    device::ObjectPool& pool;
    std::vector<device::Poolable*> taken;
};

// Today's Date (ItemDay::Date) on the game's clock.
int TodayDate();
// The short name of a weekday (0 Sunday .. 6 Saturday) in the language in use.
std::string WeekdayLetter(int weekday);
// The picture "Cup/{month}" at its native size; none without the art or a renderer.
platform::TexturePtr CupTexture(UIManager& ui, int month);

}  // namespace tt::ui
