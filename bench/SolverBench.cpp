// The hint solver runs after every pour inside one frame. These benchmarks race the packed
// search against the plain reference on the same seeded boards, and time full searches.
//
//   bench_SolverBench --benchmark_filter=Expansion   ns per expanded state, both solvers, and the ratio
//   bench_SolverBench --benchmark_filter=FullBudget  p99 of a full 10,000-state search, 14 colours
//   bench_SolverBench --benchmark_filter=Capacity    ns per expanded state with tubes of 8 and 16
//   bench_SolverBench --benchmark_filter=Agreement   boards where the two solvers differ (must be 0)
//   bench_SolverBench --benchmark_filter=Command     `tubes solve --stdin` end to end against the
//                                                    reference parsing, solving and printing JSON

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/Board.h"
#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "reference/RandomBoards.h"
#include "reference/ReferenceSolver.h"

namespace {

using tt::core::Board;
using tt::core::HintSolver;

// Boards in the game's ranges (8-14 colours, capacity 3-6, 1-3 empty tubes, 1-3 rows).
const std::vector<Board>& seededBoards() {
    static const std::vector<Board> boards = [] {
        std::vector<Board> out;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            out.push_back(tt::core::ParseLevel(
                tt::reference::randomLevel(seed, tt::reference::randomShape(seed))));
        }
        return out;
    }();
    return boards;
}

// 14-colour boards on which the search runs out of its 10,000 states.
const std::vector<Board>& fullBudgetBoards() {
    static const std::vector<Board> boards = [] {
        std::vector<Board> out;
        for (std::uint64_t seed = 1; out.size() < 8 && seed < 5000; ++seed) {
            const tt::reference::RandomBoardShape shape{14, 4 + static_cast<int>(seed % 3), 2, 2,
                                                        seed % 2 == 0};
            Board board = tt::core::ParseLevel(tt::reference::randomLevel(seed, shape));
            if (HintSolver::Search(board).closed == HintSolver::kDefaultBudget) {
                out.push_back(std::move(board));
            }
        }
        return out;
    }();
    return boards;
}

// Full tubes of `capacity` units, 8 colours, two empty tubes: the same boards but for the tube
// length, so the time per expansion shows what long tubes cost.
const std::vector<Board>& capacityBoards(int capacity) {
    static std::vector<std::vector<Board>> byCapacity(17);
    auto& boards = byCapacity[static_cast<std::size_t>(capacity)];
    if (boards.empty()) {
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            boards.push_back(tt::core::ParseLevel(tt::reference::randomLevel(
                seed, {8, capacity, 2, 1 + static_cast<int>(seed % 2), seed % 3 == 0})));
        }
    }
    return boards;
}

// The texts of the boards `tubes solve --stdin` is timed on: the seeded and the full-budget ones.
std::vector<std::string> commandLevels() {
    std::vector<std::string> texts;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        texts.push_back(tt::reference::randomLevel(seed, tt::reference::randomShape(seed)));
    }
    for (std::uint64_t seed = 1, found = 0; found < 8 && seed < 5000; ++seed) {
        const tt::reference::RandomBoardShape shape{14, 4 + static_cast<int>(seed % 3), 2, 2,
                                                    seed % 2 == 0};
        std::string text = tt::reference::randomLevel(seed, shape);
        if (HintSolver::Search(tt::core::ParseLevel(text)).closed == HintSolver::kDefaultBudget) {
            texts.push_back(std::move(text));
            ++found;
        }
    }
    return texts;
}

template <class Solve>
std::int64_t runAll(const std::vector<Board>& boards, Solve solve) {
    std::int64_t expansions = 0;
    for (const auto& board : boards) {
        const auto result = solve(board);
        benchmark::DoNotOptimize(result.path.data());
        expansions += result.closed;
    }
    return expansions;
}

void reportPerExpansion(benchmark::State& state, std::int64_t expansions) {
    state.counters["expansions"] = static_cast<double>(expansions);
    state.counters["per_expansion"] = benchmark::Counter(
        static_cast<double>(expansions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ExpansionPacked(benchmark::State& state) {
    std::int64_t expansions = 0;
    for (auto _ : state) {
        expansions += runAll(seededBoards(), [](const Board& b) { return HintSolver::Search(b); });
    }
    reportPerExpansion(state, expansions);
}

void ExpansionReference(benchmark::State& state) {
    std::int64_t expansions = 0;
    for (auto _ : state) {
        expansions +=
            runAll(seededBoards(), [](const Board& b) { return tt::reference::referenceSolve(b); });
    }
    reportPerExpansion(state, expansions);
}

// Both solvers over the same boards in one run, so that the ratio is not skewed by load that
// changes between two benchmark runs.
void ExpansionRatio(benchmark::State& state) {
    double packedSeconds = 0;
    double referenceSeconds = 0;
    std::int64_t expansions = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        expansions += runAll(seededBoards(), [](const Board& b) { return HintSolver::Search(b); });
        const auto t1 = std::chrono::steady_clock::now();
        runAll(seededBoards(), [](const Board& b) { return tt::reference::referenceSolve(b); });
        const auto t2 = std::chrono::steady_clock::now();
        packedSeconds += std::chrono::duration<double>(t1 - t0).count();
        referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["packed_ns"] = packedSeconds * 1e9 / static_cast<double>(expansions);
    state.counters["reference_ns"] = referenceSeconds * 1e9 / static_cast<double>(expansions);
    state.counters["ratio"] = referenceSeconds / packedSeconds;
}

void FullBudgetSearch(benchmark::State& state) {
    const auto& boards = fullBudgetBoards();
    std::vector<double> millis;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto result = HintSolver::Search(boards[next++ % boards.size()]);
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result.path.data());
        millis.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(millis.begin(), millis.end());
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["p50_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
    state.counters["max_ms"] = millis.back();
}

void ExpansionByCapacity(benchmark::State& state) {
    const auto& boards = capacityBoards(static_cast<int>(state.range(0)));
    std::int64_t expansions = 0;
    for (auto _ : state) {
        expansions += runAll(boards, [](const Board& b) { return HintSolver::Search(b); });
    }
    reportPerExpansion(state, expansions);
}

// Same result, same path move for move and same closed count on every board benchmarked here.
void Agreement(benchmark::State& state) {
    std::vector<const Board*> boards;
    for (const auto* set : {&seededBoards(), &fullBudgetBoards(), &capacityBoards(8),
                            &capacityBoards(12), &capacityBoards(16)}) {
        for (const auto& board : *set) {
            boards.push_back(&board);
        }
    }
    int differing = 0;
    for (auto _ : state) {
        differing = 0;
        for (const Board* board : boards) {
            differing +=
                HintSolver::Search(*board) == tt::reference::referenceSolve(*board) ? 0 : 1;
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["differing"] = differing;
}

// The reference side of the command: the same lines parsed, solved by the plain search and
// printed as the same JSON, in this process (so it pays no process start).
std::string referenceCommand(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        const auto result = tt::reference::referenceSolve(tt::core::ParseLevel(line));
        nlohmann::ordered_json json;
        json["result"] = result.success ? "success" : "failure";
        nlohmann::ordered_json moves = nlohmann::ordered_json::array();
        for (auto it = result.path.rbegin(); it != result.path.rend(); ++it) {
            moves.push_back(nlohmann::ordered_json::array({it->from, it->to, it->count}));
        }
        json["moves"] = moves;
        json["closed"] = result.closed;
        out << json.dump() << '\n';
    }
    return out.str();
}

// Runs `tubes solve --stdin` on `input` into `output`, as a shell would, and waits for it. The
// process is spawned rather than started through std::system: a fork of this benchmark (which
// holds every board set) would add its own page-table copy to the tool's time.
// Processor seconds (user + system) of the finished children, and of this process so far.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ownCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

bool runSolveCommand(const std::string& input, const std::string& output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char solve[] = "solve";
    char fromStdin[] = "--stdin";
    std::string program = TT_TUBES_PATH;
    char* argv[] = {program.data(), solve, fromStdin, nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void SolveCommandEndToEnd(benchmark::State& state) {
    std::string input;
    for (const auto& text : commandLevels()) {
        input += text + '\n';
    }
    const std::string file = "/tmp/tt_solver_bench_levels.txt";
    std::ofstream(file) << input;
    double commandSeconds = 0;
    double referenceSeconds = 0;
    std::vector<double> pairRatios;  // each run of the command against the reference run after it
    double commandCpu = 0;
    double referenceCpu = 0;
    for (auto _ : state) {
        const double childrenBefore = childrenCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        if (!runSolveCommand(file, "/tmp/tt_solver_bench_out.txt")) {
            state.SkipWithError("tubes solve failed");
            return;
        }
        const auto t1 = std::chrono::steady_clock::now();
        commandCpu += childrenCpuSeconds() - childrenBefore;
        const double ownBefore = ownCpuSeconds();
        const std::string expected = referenceCommand(input);
        const auto t2 = std::chrono::steady_clock::now();
        referenceCpu += ownCpuSeconds() - ownBefore;
        commandSeconds += std::chrono::duration<double>(t1 - t0).count();
        referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
        pairRatios.push_back((t2 - t1) / (t1 - t0));
        std::ifstream printed("/tmp/tt_solver_bench_out.txt");
        std::stringstream got;
        got << printed.rdbuf();
        if (got.str() != expected) {
            state.SkipWithError("tubes solve printed other answers than the reference");
            return;
        }
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["levels"] = static_cast<double>(commandLevels().size());
    state.counters["command_ms"] = commandSeconds * 1e3 / runs;
    state.counters["reference_ms"] = referenceSeconds * 1e3 / runs;
    state.counters["ratio"] = referenceSeconds / commandSeconds;
    // The machine's speed drifts between runs; the median of the paired ratios drifts least.
    std::sort(pairRatios.begin(), pairRatios.end());
    state.counters["ratio_median"] = pairRatios[pairRatios.size() / 2];
    // On a loaded machine the wall times include waiting for a core; processor time does not.
    state.counters["command_cpu_ms"] = commandCpu * 1e3 / runs;
    state.counters["cpu_ratio"] = referenceCpu / commandCpu;
}

BENCHMARK(ExpansionPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpansionReference)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ExpansionRatio)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(FullBudgetSearch)->Unit(benchmark::kMillisecond)->Iterations(400);
BENCHMARK(ExpansionByCapacity)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(Agreement)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SolveCommandEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
