// Scrolling the level map: one frame of a steady drag down the 9999-row map (rows recycled
// as they leave, update and software drawing at 720x1280), and the list's recycling alone
// over a long fling, for the cost per recycled row.
#include <benchmark/benchmark.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/SelectLevelPanel.h"
#include "ui/UIManager.h"

namespace {

using namespace tt;

struct Map {
    Map() {
        platform::AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        options.width = 720;
        options.height = 1280;
        app = std::make_unique<platform::Application>(options);
        ok = app->start();
        if (!ok) return;
        ui::ScreenServices services;
        services.levelUnlock = [] { return 40; };
        ui = std::make_unique<ui::UIManager>(app->scene(), &app->target().textures(), services);
        ui->StartPlaying();
        ui->ActiveSelectLevelPanel(true);
        app->step();
        list = ui->SelectLevelPanelUI()->endlessScroll;
    }
    ~Map() {
        ui.reset();
        app.reset();
    }
    platform::RectTransform& content() {
        return *list->content->getComponent<platform::RectTransform>();
    }
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<ui::UIManager> ui;
    ui::EndlessScroll* list = nullptr;
    bool ok = false;
};

void BM_MapDragFrame(benchmark::State& state) {
    Map map;
    if (!map.ok || !map.list) {
        state.SkipWithError("no headless app");
        return;
    }
    float y = map.content().anchoredPosition().y;
    for (auto _ : state) {
        y += 40.0f;  // 2400 units a second at 60 frames: a brisk drag
        map.content().setAnchoredPosition({0.0f, y});
        map.list->Refresh();
        map.app->step();
    }
    state.counters["rows_filled"] = benchmark::Counter(map.list->fills, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MapDragFrame)->Unit(benchmark::kMillisecond);

void BM_MapFlingRecycle(benchmark::State& state) {
    Map map;
    if (!map.ok || !map.list) {
        state.SkipWithError("no headless app");
        return;
    }
    const float row = ui::SelectLevelPanel::SIZE_Y_6_NOTE;
    bool down = true;
    for (auto _ : state) {
        // A thousand rows in one move, then back: every row on the way is recycled.
        map.content().setAnchoredPosition({0.0f, (down ? 1040.0f : 40.0f) * row});
        map.list->Refresh();
        down = !down;
    }
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(map.list->fills), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MapFlingRecycle)->Unit(benchmark::kMillisecond);

}  // namespace
