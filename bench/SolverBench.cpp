// The hint solver runs after every pour inside one frame. These benchmarks race the packed
// search against the plain reference on the same seeded boards, and time full searches.
//
//   bench_SolverBench --benchmark_filter=Expansion   ns per expanded state, both solvers, and the ratio
//   bench_SolverBench --benchmark_filter=FullBudget  p99 of a full 10,000-state search, 14 colours

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Board.h"
#include "core/HintSolver.h"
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

BENCHMARK(ExpansionPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpansionReference)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ExpansionRatio)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(FullBudgetSearch)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
