// Start to first frame: the game run for one frame (process start, SDL, the level screen, the
// first picture, the exit), beside SDL_Init plus one empty frame in this process. Headless by
// default; run under a display (e.g. xvfb-run -a) for the windowed figures.
//   bench_StartBench                      headless
//   xvfb-run -a bench_StartBench          headless and windowed
#include <chrono>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void emptyFrame(benchmark::State& state, bool windowed) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (SDL_Init(windowed ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
            state.SkipWithError("SDL_Init failed");
            return;
        }
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        SDL_Surface* surface = nullptr;
        if (windowed) {
            window = SDL_CreateWindow("start", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720,
                                      1280, 0);
            renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        }
        if (renderer == nullptr) {
            state.SkipWithError("no renderer");
            SDL_Quit();
            return;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
        SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (surface != nullptr) SDL_FreeSurface(surface);
        SDL_Quit();
    }
}

void gameFirstFrame(benchmark::State& state, bool windowed) {
    const std::string data = "/tmp/tt_start_bench_data";
    const std::string command = std::string(TT_GAME_PATH) + (windowed ? "" : " --headless") +
                                " --frames 1 --data-dir " + data + " > /dev/null 2>&1";
    std::system(command.c_str());  // the saves exist from here on, as on a player's machine
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
    }
}

bool haveDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

void BM_HeadlessEmptyFrame(benchmark::State& state) {
    emptyFrame(state, false);
}
void BM_HeadlessGameFirstFrame(benchmark::State& state) {
    gameFirstFrame(state, false);
}
void BM_WindowEmptyFrame(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    emptyFrame(state, true);
}
void BM_WindowGameFirstFrame(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    gameFirstFrame(state, true);
}

BENCHMARK(BM_HeadlessEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HeadlessGameFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_WindowEmptyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WindowGameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
