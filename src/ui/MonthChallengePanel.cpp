/*
 * Fills a calendar page from pooled day cells and keeps its stars, cup and title in step with the
 * month on show. Build makes the fixed parts and an empty grid; LoadDataMonthy then stores the
 * month, takes cells from the pool and finishes with ShowStars, which reads the stored month and
 * year. The cells are borrowed, so they go back through ReturnItems before the page is filled
 * again. The lookups and RefreshItems work on the cells of the last load.
 */
#include "ui/MonthChallengePanel.h"

#include <chrono>

#include "modes/DailyChallengeData.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/time/WallClock.h"
#include "ui/DailyChallengeServices.h"
#include "ui/DailySpinArt.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

int TodayDate() {
    using namespace std::chrono;
    // Flooring to whole days drops the time of day, which the calendar type needs to split the
    // date into year, month and day.
    const year_month_day today{floor<days>(WallClock::NowLocal())};
    return ItemDay::Date(static_cast<int>(static_cast<unsigned>(today.day())),
                         static_cast<int>(static_cast<unsigned>(today.month())),
                         static_cast<int>(today.year()));
}

// Blanks in a row are skipped without counting: in "Su  Mo Tu" weekday 1 still gives "Mo". A
// weekday beyond the names found gives an empty string.
std::string WeekdayLetter(int weekday) {
    // The table holds the seven short names in one line, Sunday first, split at blanks.
    const std::string all = LocalizeKey("weekdays_short");
    int index = 0;
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(' ', start);
        if (end == std::string::npos) end = all.size();
        if (end > start) {
            if (index == weekday) return all.substr(start, end - start);
            ++index;
        }
        // After the last name end equals the length, so start passes it and the loop ends.
        start = end + 1;
    }
    return {};
}

// The month range is checked before the resource path is built, so a page not yet loaded (month 0)
// gets no picture.
TexturePtr CupTexture(UIManager& ui, int month) {
    const DailyChallengeServices* daily = ui.services().Find<DailyChallengeServices>();
    if (!daily || !daily->resources || !ui.kit().textures || month < 1 || month > 12)
        return nullptr;
    auto file = daily->resources->picture(ResourcePath("Cup") / month);
    if (!file) return nullptr;
    return ui.kit().textures->getSvg(*file, MonthChallengePanel::kCupSize,
                                     MonthChallengePanel::kCupSize);
}

MonthChallengePanel& MonthChallengePanel::Build(UIManager& ui, Node& node, device::ObjectPool& pool,
                                                std::function<void()> help) {
    const UiKit& kit = ui.kit();
    auto& page = node.addComponent<MonthChallengePanel>(ui, pool);
    kit.picture(node, "ui-board-660x880", art::board(660, 880), 660, 880, true);
    Node& cup = kit.node(node, "ImageCup", {0.5f, 1.0f}, {kCupSize, kCupSize}, {0, -100});
    // The cup has no texture until LoadDataMonthy sets one for the month.
    page.imageCup = &kit.flat(cup, Colour::white(), false);
    page.textTitle = &kit.shadowedText(node, "TextTitle", {400, 60}, {0, 228}, 44.0f);
    Node& starIcon = kit.node(node, "StarIcon", {0.5f, 0.5f}, {56, 56}, {-70, 176});
    kit.picture(starIcon, "ui-star-56", art::star(56), 56, 56);
    page.textStar = &kit.shadowedText(node, "TextStar", {160, 56}, {20, 176}, 40.0f);
    Node& mark = kit.node(node, "CompleteMark", {0.5f, 0.5f}, {52, 52}, {120, 176});
    kit.picture(mark, "ui-check-52", art::check(52), 52, 52);
    page.completeMark = mark.handle();
    Node& helpNode = kit.node(node, "ButtonHelp", {1.0f, 1.0f}, {76, 76}, {-56, -56});
    kit.picture(helpNode, "ui-help-76", art::help(76), 76, 76, true);
    kit.button(helpNode, std::move(help));
    page.buttonHelp = helpNode.handle();
    // The weekday letters over the columns, Sunday first.
    Node& weekdays = kit.node(node, "Weekdays", {0.5f, 0.5f}, {7 * kCellStep, 34}, {0, 126});
    for (int i = 0; i < 7; ++i) {
        // Column 3 is the middle one: Sunday sits at -3 * 88 = -264 and Saturday at 264, the same
        // columns as the day cells use.
        Node& letter = kit.node(weekdays, "Weekday" + std::to_string(i), {0.5f, 0.5f},
                                {kCellStep, 34}, {(static_cast<float>(i) - 3.0f) * kCellStep, 0});
        Text& text = kit.text(letter, 26.0f, colours::kInk);
        kit.localize(text, "weekdays_short", [i] { return WeekdayLetter(i); });
    }
    Node& cells = kit.node(node, "Grid", {0.5f, 0.5f}, {7 * kCellStep, 6 * kCellStep}, {0, -162});
    page.grid = cells.handle();
    return page;
}

DailyChallengeServices* MonthChallengePanel::services() const {
    return ui.services().Find<DailyChallengeServices>();
}

// taken and listItemDay refer to the same cells, one as pool objects and one as views. Both are
// cleared together, so no pointer to a returned cell stays behind.
void MonthChallengePanel::ReturnItems() {
    for (device::Poolable* item : taken) pool.Despawn(*item);
    taken.clear();
    listItemDay.clear();
}

void MonthChallengePanel::LoadDataMonthy(int m, int y, std::function<void(ItemDay&)> onSelect) {
    ReturnItems();
    month = m;
    year = y;
    Node* cells = grid.get();
    if (!cells) return;
    const DailyChallengeServices* daily = services();
    // The record stays null without the service or its data; the days are still laid out and
    // SetDay receives the null.
    const modes::MonthChallenge* record =
        daily && daily->data ? daily->data->GetMonthChallenge(m, y) : nullptr;
    const int today = TodayDate();
    const int blanks = modes::WeekdayOfFirst(m, y);
    const int days = modes::DaysInMonth(m, y);
    // With 3 blanks and 31 days the loop makes 34 cells. Cell 3 is day 1 at x 0, y 2.5 * 88 = 220;
    // cell 10 is day 8, one row lower at y 132. The longest case, 6 blanks and 31 days, ends in
    // row 5 at y -220, so six rows are enough.
    for (int i = 0; i < blanks + days; ++i) {
        auto* pooled = dynamic_cast<PooledItemDay*>(pool.Spawn());
        // When the pool yields no day cell the grid stays short, but the title, cup and stars are
        // still set.
        if (!pooled) break;
        taken.push_back(pooled);
        ItemDay& item = pooled->view();
        item.node().setParent(cells);
        const float x = (static_cast<float>(i % 7) - 3.0f) * kCellStep;
        const float yPos = (2.5f - static_cast<float>(i / 7)) * kCellStep;
        item.node().getComponent<RectTransform>()->setAnchoredPosition({x, yPos});
        if (i >= blanks) item.SetDay(i - blanks + 1, m, y, onSelect, record, today);
        listItemDay.push_back(&item);
    }
    if (Image* cup = imageCup.get()) cup->texture = CupTexture(ui, m);
    if (Text* title = textTitle.get()) {
        const std::string text = std::to_string(m) + "/" + std::to_string(y);
        title->setText(text);
        // The shadow is a separate text node beside the title, so it has to be given the same
        // string.
        if (Node* shadow = title->node().parent()->find("TextTitleShadow"))
            if (auto* t = shadow->getComponent<Text>()) t->setText(text);
    }
    ShowStars(0);
}

// The offset holds back stars already won: with 30 of 30 won and an offset of 1 the page shows
// 29/30, keeps the mark hidden and the cup tinted. A later call with 0 completes it.
void MonthChallengePanel::ShowStars(int offset) {
    const DailyChallengeServices* daily = services();
    const int won = daily && daily->data ? daily->data->GetStarMonthComplete(month, year) : 0;
    const int days = modes::DaysInMonth(month, year);
    const int shown = won - offset;
    const std::string text = std::to_string(shown) + "/" + std::to_string(days);
    if (Text* t = textStar.get()) {
        t->setText(text);
        if (Node* shadow = t->node().parent()->find("TextStarShadow"))
            if (auto* s = shadow->getComponent<Text>()) s->setText(text);
    }
    const bool full = shown >= days;
    if (Node* mark = completeMark.get()) mark->setActive(full);
    if (Image* cup = imageCup.get()) cup->setColour(full ? Colour::white() : lockedTint);
}

// The cells are in day order, so searching from the back finds the latest day that can be chosen.
ItemDay* MonthChallengePanel::SelectLatestDay() const {
    for (auto it = listItemDay.rbegin(); it != listItemDay.rend(); ++it)
        if ((*it)->selectable()) return *it;
    return nullptr;
}

ItemDay* MonthChallengePanel::ItemFor(int day) const {
    for (ItemDay* item : listItemDay)
        if (item->day == day) return item;
    return nullptr;
}

void MonthChallengePanel::RefreshItems() {
    // Today is read once, so all cells are checked against the same date even if midnight passes
    // during the loop.
    const int today = TodayDate();
    for (ItemDay* item : listItemDay) item->Refresh(today);
}

}  // namespace tt::ui
