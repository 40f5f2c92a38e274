/*
 * Fills a scrolling list with year, quarter and month entries each time the screen is enabled and
 * gives them back when it is disabled. Layout works out which months to list as plain data;
 * onEnable then walks that data, takes a pooled node for each entry and nests months in quarters
 * and quarters in years. The three pools, their templates and the taken lists share one index: 0
 * year, 1 quarter, 2 month. ReturnEntries runs before each fill, so entries never pile up from an
 * earlier showing.
 */
#include "ui/DailyChallengeCollectionPanel.h"

#include <chrono>

#include "modes/DailyChallengeData.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollView.h"
#include "play/view/WoodArt.h"
#include "ui/DailyChallengeServices.h"
#include "ui/DailySpinArt.h"
#include "ui/MonthChallengePanel.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

// A pooled entry: a node that rests under the screen's hidden pool node.
class PooledCollectionEntry : public device::Poolable {
public:
    // Both nodes are kept as handles rather than pointers, so an entry whose node has been
    // destroyed reports itself through isAlive.
    PooledCollectionEntry(Node& node, Node& restingPlace) : handle(node.handle()), resting(restingPlace.handle()) {}
    void onTake(const device::PoolPlacement&) override {
        if (Node* n = handle.get()) n->setActive(true);
    }
    // The node moves back under the resting place, so it no longer hangs from a year or quarter
    // entry that will be reused on its own.
    void onReturn() override {
        if (Node* n = handle.get()) {
            if (Node* home = resting.get()) n->setParent(home);
            n->setActive(false);
        }
    }
    bool isAlive() const override { return handle.alive(); }
    Node* node() const { return handle.get(); }

private:
    NodeHandle handle;
    NodeHandle resting;
};

// A shadowed text is two nodes, the text and a second one named with "Shadow" added. Both have to
// get the same value, or the old number would show behind the new one.
void setEntryText(Node& parent, const std::string& name, const std::string& value) {
    for (const std::string& n : {name, name + "Shadow"})
        if (Node* node = parent.find(n))
            if (auto* t = node->getComponent<Text>()) {
                t->setText(value);
                ApplyFont(*t);
            }
}

}  // namespace

// Codes months as year * 100 + month and quarters as year * 100 + 0..3, so dates in different
// years compare as plain integers. With a first opening in November 2023 and now February 2024,
// the quarters run from 202303 to 202400: 2024 gets quarter 0 with months 1 and 2, and 2023 gets
// quarter 3 with months 11 and 12.
std::vector<DailyChallengeCollectionPanel::YearEntry> DailyChallengeCollectionPanel::Layout(
    int firstMonth, int firstYear, int nowMonth, int nowYear) {
    const int now = nowYear * 100 + nowMonth;
    int first = firstYear * 100 + firstMonth;
    // Without this clamp a first opening in a later year would give the loop below no years at
    // all.
    if (first > now) first = now;
    const int firstQuarter = (first / 100) * 100 + (first % 100 - 1) / 3;
    const int nowQuarter = nowYear * 100 + (nowMonth - 1) / 3;
    std::vector<YearEntry> years;
    int quarters = 0;
    for (int y = nowYear; y >= first / 100; --y) {
        YearEntry entry{y, {}};
        for (int q = 0; q < 4; ++q) {
            const int key = y * 100 + q;
            if (key < firstQuarter || key > nowQuarter) continue;
            QuarterEntry quarter{q, {}};
            for (int m = q * 3 + 1; m <= q * 3 + 3; ++m) {
                const int at = y * 100 + m;
                // The first and the newest quarter may be cut short, so each month is checked
                // against both ends.
                if (at >= first && at <= now) quarter.months.push_back(m);
            }
            entry.quarters.push_back(std::move(quarter));
            ++quarters;
        }
        years.push_back(std::move(entry));
    }
    // Fillers have no months, so they show an empty shelf. If the first opening was this month,
    // one real quarter and one filler make the year 370 + 270 = 640 units high.
    while (quarters < kMinQuarters && !years.empty()) {
        years.front().quarters.push_back(QuarterEntry{});
        ++quarters;
    }
    return years;
}

DailyChallengeCollectionPanel& DailyChallengeCollectionPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<DailyChallengeCollectionPanel>(ui);
    Node& backdrop = kit.fill(root, "Background");
    kit.picture(backdrop, "ui-home-bg", play::art::woodBackground(720, 1280), 720, 1280, true);

    Node& view = kit.fill(root, "ScrollView");
    view.getComponent<RectTransform>()->stretchToParent(0, 30, 0, 170);
    auto& scroll = view.addComponent<ScrollView>();
    scroll.horizontal = false;
    view.addComponent<RectClip>();
    kit.flat(view, Colour::clear(), true);
    Node& content = kit.scene.createNode("Content", &view);
    auto& rect = content.addComponent<RectTransform>();
    // Anchored and pivoted at the top edge, so the height set in onEnable grows downwards and
    // entries are placed by negative offsets from the top.
    rect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.setPivot({0.5f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    scroll.content = content.handle();
    panel.content = content.handle();
    panel.scroll = view.handle();

    Node& plaque = kit.node(root, "TitlePlaque", {0.5f, 1.0f}, {420, 100}, {0, -84});
    kit.picture(plaque, "ui-plaque-dark-420", art::board(420, 100, true), 420, 100);
    Text& title = kit.shadowedText(plaque, "TextTitle", {390, 80}, {0, 4}, 42.0f);
    kit.localize(title, "collection");
    if (Node* shadow = plaque.find("TextTitleShadow"))
        kit.localize(*shadow->getComponent<Text>(), "collection");
    Node& back = kit.node(root, "ButtonBack", {0.0f, 1.0f}, {96, 96}, {74, -84});
    kit.picture(back, "ui-arrow-left-96", art::arrow(96, true), 96, 96, true);
    WeakRef<DailyChallengeCollectionPanel> self(&panel);
    kit.button(back, [self] {
        if (DailyChallengeCollectionPanel* p = self.get()) p->PressBack();
    });
    panel.buttonBack = back.handle();

    // The makers below keep references to this node and to the kit, so both must live as long as
    // the pools can still create entries.
    Node& resting = kit.node(root, "Entry_pool", {0.5f, 0.5f}, {0, 0});
    resting.setActive(false);
    panel.templates[0] = std::make_unique<device::PoolTemplate>(
        "YearEntry", [&kit, &resting]() -> std::unique_ptr<device::Poolable> {
            Node& n = kit.node(resting, "YearEntry", {0.5f, 1.0f}, {680, kBaseHeight});
            n.getComponent<RectTransform>()->setPivot({0.5f, 1.0f});
            Node& sign = kit.node(n, "Sign", {0.5f, 1.0f}, {260, 80}, {0, -46});
            kit.picture(sign, "ui-board-260x80", art::board(260, 80), 260, 80);
            kit.shadowedText(sign, "TextYear", {240, 64}, {0, 4}, 44.0f);
            return std::make_unique<PooledCollectionEntry>(n, resting);
        });
    panel.templates[1] = std::make_unique<device::PoolTemplate>(
        "QuarterEntry", [&kit, &resting]() -> std::unique_ptr<device::Poolable> {
            Node& n = kit.node(resting, "QuarterEntry", {0.5f, 1.0f}, {680, kQuarterStep});
            n.getComponent<RectTransform>()->setPivot({0.5f, 1.0f});
            Node& shelf = kit.node(n, "Shelf", {0.5f, 0.0f}, {660, 34}, {0, 70});
            kit.picture(shelf, "ui-shelf-660x34", art::shelf(660, 34), 660, 34);
            return std::make_unique<PooledCollectionEntry>(n, resting);
        });
    panel.templates[2] = std::make_unique<device::PoolTemplate>(
        "MonthEntry", [&kit, &resting]() -> std::unique_ptr<device::Poolable> {
            // A month has its pivot at the bottom, unlike years and quarters, so it is placed
            // upwards from the lower edge of its quarter, where the shelf is.
            Node& n = kit.node(resting, "MonthEntry", {0.5f, 0.0f}, {200, 230});
            n.getComponent<RectTransform>()->setPivot({0.5f, 0.0f});
            Node& cup = kit.node(n, "ImageCup", {0.5f, 0.0f},
                                 {MonthChallengePanel::kCupSize, MonthChallengePanel::kCupSize},
                                 {0, 140});
            // A plain white image for now; onEnable gives it the texture and tint of the month it
            // comes to stand for.
            kit.flat(cup, Colour::white(), false);
            Node& star = kit.node(n, "Star", {0.5f, 0.0f}, {40, 40}, {-52, 22});
            kit.picture(star, "ui-star-40", art::star(40), 40, 40);
            kit.shadowedText(n, "TextStar", {130, 44}, {18, -93}, 32.0f);
            return std::make_unique<PooledCollectionEntry>(n, resting);
        });
    // Needs all three templates in place. The member order in the class also destroys the pools
    // before the templates they were made from.
    for (std::size_t i = 0; i < 3; ++i)
        panel.pools[i] = std::make_unique<device::ObjectPool>(*panel.templates[i]);
    return panel;
}

void DailyChallengeCollectionPanel::onEnable() {
    ReturnEntries();
    DailyChallengeServices* daily = ui.services().Find<DailyChallengeServices>();
    Node* list = content.get();
    if (!daily || !daily->data || !list) return;
    using namespace std::chrono;
    // Rounding down to whole days turns a local time into a calendar date, from which the month
    // and year are read.
    const year_month_day first{floor<days>(daily->data->timeFirstOpen())};
    const year_month_day now{floor<days>(WallClock::NowLocal())};
    shown = Layout(static_cast<int>(static_cast<unsigned>(first.month())),
                   static_cast<int>(first.year()),
                   static_cast<int>(static_cast<unsigned>(now.month())),
                   static_cast<int>(now.year()));
    // Takes one entry of a kind and hangs it under its parent, noting it in taken so that
    // ReturnEntries can give it back. A null result ends the loop it was asked in.
    auto take = [this](std::size_t kind, Node& parent) -> Node* {
        auto* entry = dynamic_cast<PooledCollectionEntry*>(pools[kind]->Spawn());
        if (!entry || !entry->node()) return nullptr;
        taken[kind].push_back(entry);
        entry->node()->setParent(&parent);
        return entry->node();
    };
    float y = 0.0f;
    for (const YearEntry& year : shown) {
        Node* yearNode = take(0, *list);
        if (!yearNode) break;
        auto* yearRect = yearNode->getComponent<RectTransform>();
        yearRect->setSizeDelta({680, year.height()});
        yearRect->setAnchoredPosition({0, -y});
        setEntryText(*yearNode->find("Sign"), "TextYear", std::to_string(year.year));
        // Quarters start below the year's title: the first at 100, the second at 370.
        float qy = kYearTitle;
        for (const QuarterEntry& quarter : year.quarters) {
            Node* quarterNode = take(1, *yearNode);
            if (!quarterNode) break;
            quarterNode->getComponent<RectTransform>()->setAnchoredPosition({0, -qy});
            for (int m : quarter.months) {
                Node* monthNode = take(2, *quarterNode);
                if (!monthNode) break;
                // Puts the three months of a quarter at -215, 0 and 215. May, for example, gives
                // (5 - 1) % 3 = 1 and so stands in the middle.
                const float x = (static_cast<float>((m - 1) % 3) - 1.0f) * 215.0f;
                monthNode->getComponent<RectTransform>()->setAnchoredPosition({x, 10});
                const int stars = daily->data->GetStarMonthComplete(m, year.year);
                const int days = modes::DaysInMonth(m, year.year);
                setEntryText(*monthNode, "TextStar", std::to_string(stars) + "/" + std::to_string(days));
                if (auto* cup = monthNode->find("ImageCup")->getComponent<Image>()) {
                    cup->texture = CupTexture(ui, m);
                    // The colour is set in both cases because a reused entry may still carry the
                    // tint of the month it showed before.
                    cup->setColour(daily->data->CheckMonthComplete(m, year.year)
                                       ? Colour::white()
                                       : Colour(0.42f, 0.36f, 0.32f, 1.0f));
                }
            }
            qy += kQuarterStep;
        }
        y += year.height();
    }
    // Newest first, from the top.
    auto* listRect = list->getComponent<RectTransform>();
    // y now holds the summed height of all the years, which is the length the list can scroll
    // over.
    listRect->setSizeDelta({0.0f, y});
    listRect->setAnchoredPosition({0.0f, 0.0f});
    // Ends any scrolling left over from an earlier showing, which could otherwise carry the list
    // away from the top.
    if (auto* view = scroll.get() ? scroll->getComponent<ScrollView>() : nullptr) view->stopMovement();
}

void DailyChallengeCollectionPanel::onDisable() {
    ReturnEntries();
}

// The index is unsigned, so the loop test does the decrement and the body sees 2, 1, 0. Clearing
// each list makes a second call harmless, as when onDisable is followed by onEnable.
void DailyChallengeCollectionPanel::ReturnEntries() {
    // Months first: they sit inside quarters, quarters inside years.
    for (std::size_t kind = 3; kind-- > 0;) {
        for (device::Poolable* entry : taken[kind]) pools[kind]->Despawn(*entry);
        taken[kind].clear();
    }
}

void DailyChallengeCollectionPanel::PressBack() {
    ui.ActiveDailyChallengeCollectionPanel(false);
    ui.ActiveDailyChallengePanel(true);
}

}  // namespace tt::ui
