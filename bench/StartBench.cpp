// Start to first frame: the game run for one frame, timed from its start until it logs the first
// frame drawn (process start, SDL, the level screen, the first picture), beside SDL_Init plus one
// empty frame in this process; to_exit_ms is the whole run, the exit included. Headless by
// default; run under a display (e.g. xvfb-run -a) for the windowed figures.
//   bench_StartBench                      headless
//   xvfb-run -a bench_StartBench          headless and windowed
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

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

// Runs the game for one frame with its log on a pipe: `firstFrame` is when it logs its first
// frame drawn, `whole` when the process has exited (which includes the saves' final write and
// the SDK's stop). False when it could not be run or failed.
bool runGameOnce(bool windowed, const std::string& data, double* firstFrame, double* whole) {
    int log[2];
    if (pipe(log) != 0) return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, log[1], 2);
    posix_spawn_file_actions_addclose(&files, log[0]);
    posix_spawn_file_actions_addclose(&files, log[1]);
    std::vector<std::string> args = {TT_GAME_PATH, "--frames", "1", "--data-dir", data};
    if (!windowed) args.insert(args.begin() + 1, "--headless");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(log[1]);
    if (error != 0) {
        close(log[0]);
        return false;
    }
    std::string seen;
    bool found = false;
    char buffer[4096];
    for (ssize_t n; (n = read(log[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (!found && seen.find("first frame drawn") != std::string::npos) {
            found = true;
            *firstFrame = seconds(std::chrono::steady_clock::now() - t0);
        }
    }
    close(log[0]);
    int status = 0;
    const bool exited = waitpid(pid, &status, 0) == pid;
    *whole = seconds(std::chrono::steady_clock::now() - t0);
    return found && exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void gameFirstFrame(benchmark::State& state, bool windowed) {
    const std::string data = "/tmp/tt_start_bench_data";
    double firstFrame = 0;
    double whole = 0;
    runGameOnce(windowed, data, &firstFrame, &whole);  // the saves exist from here on, as on a player's machine
    double wholeSum = 0;
    for (auto _ : state) {
        if (!runGameOnce(windowed, data, &firstFrame, &whole)) {
            state.SkipWithError("the game failed");
            return;
        }
        state.SetIterationTime(firstFrame);
        wholeSum += whole;
    }
    state.counters["to_exit_ms"] = wholeSum * 1e3 / static_cast<double>(state.iterations());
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
