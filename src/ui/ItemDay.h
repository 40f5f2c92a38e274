#pragma once

// One cell of the daily calendar: a day of a month (or a blank before the 1st). A won day
// shows its star, other days their number; a day can be chosen while it is not won and not
// after today. Cells come from the calendar's pool and go back to it when their page is
// rebuilt or the calendar closes.

#include <functional>
#include <optional>

#include "device/pool/Poolable.h"
#include "modes/DailyChallengeData.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/ui/Button.h"

namespace tt::ui {

class UiKit;

class ItemDay : public platform::Component {
public:
    static constexpr float kSize = 84.0f;

    // A comparable number of a date: later dates are larger.
    static int Date(int d, int m, int y) { return d + m * 100 + y * 10000; }

    // Builds a cell's nodes under node.
    static ItemDay& Build(const UiKit& kit, platform::Node& node);

    int day = 0;  // 0: a blank cell
    int month = 0;
    int year = 0;
    platform::WeakRef<platform::Button> buttonSelect;
    platform::WeakRef<platform::Text> textDay;
    platform::NodeHandle completeImage;
    platform::NodeHandle currentSelect;
    platform::NodeHandle tile;
    platform::Colour colorEnable = platform::Colour::fromBytes(74, 36, 8);
    platform::Colour colorDisable = platform::Colour::fromBytes(74, 36, 8, 90);
    std::function<void(ItemDay&)> callbackSelect;
    // The month's record as it stood when the page was built (none: nothing won that month).
    std::optional<modes::MonthChallenge> monthChallenge;

    void SetBlank();
    void SetDay(int d, int m, int y, std::function<void(ItemDay&)> onSelect,
                const modes::MonthChallenge* record, int today);
    // Shows won / choosable against today's Date.
    void Refresh(int today);
    void SetSelect(bool on);
    // The star of a won day (hidden while the star flies in).
    void ShowComplete(bool on);

    bool blank() const { return day == 0; }
    bool complete() const { return monthChallenge && monthChallenge->CheckDayComplete(day); }
    bool selectable() const { return isSelectable; }
    bool selected() const;
    int date() const { return Date(day, month, year); }

    void Press();

private:
    bool isSelectable = false;
};

// The pool's record of one cell.
class PooledItemDay : public device::Poolable {
public:
    PooledItemDay(ItemDay& item, platform::Node& restingPlace)
        : handle(item.node().handle()), item(&item), resting(restingPlace.handle()) {}
    void onTake(const device::PoolPlacement& at) override;
    void onReturn() override;
    bool isAlive() const override { return handle.alive(); }
    ItemDay& view() const { return *item; }

private:
    platform::NodeHandle handle;
    ItemDay* item;
    platform::NodeHandle resting;
};

}  // namespace tt::ui
