#include "tools/level/ChallengeLevels.h"

#include <algorithm>

#include "core/ChallengeTexts.h"
#include "core/HintSolver.h"
#include "tools/level/ShortestSolution.h"

namespace tt::tools {

namespace {

// The built-in settings of the two modes: first unlock level and steps, as the game uses them.
constexpr int kNormalBase = 20;
constexpr int kNormalStep = 5;
constexpr int kHardStep = 10;
constexpr int kCountNormalUnlockHard = 12;
constexpr int kHardBase = kNormalBase + kNormalStep * (kCountNormalUnlockHard - 1);
constexpr int kNormalStart = 100, kNormalEnd = 300;
constexpr int kHardStart = 300, kHardEnd = 400;
// Far enough that every pairing of a cycled text with a cycled campaign file is seen.
constexpr int kLevelsLooked = 2000;
// Challenge draws never repeat a campaign draw.
constexpr int kSeedOffset = 100000;
// The layout's limit (three rows of six) and the shortest-solution search's.
constexpr int kMostTubes = 18;
constexpr int kMostColours = 15;

void raise(std::map<int, ChallengeTarget>& targets, int text, int par, int file) {
    ChallengeTarget& target = targets[text];
    if (par > target.minPar) target = {par, file};
}

}  // namespace

int campaignFileOf(int level) {
    if (level <= 499) return std::max(level, 1);
    return level % 95 + 405;
}

std::map<int, ChallengeTarget> normalChallengeTargets(
    const std::function<int(int file)>& campaignPar) {
    std::map<int, ChallengeTarget> targets;
    // The fallback text stands in for any level: as hard as the first one.
    const int first = campaignFileOf(kNormalBase);
    raise(targets, kNormalStart, campaignPar(first), first);
    for (int level = 1; level <= kLevelsLooked; ++level) {
        const int text = core::ChallengeTextNumber(level, kNormalStart, kNormalEnd);
        const int file = campaignFileOf(kNormalBase + kNormalStep * (level - 1));
        raise(targets, text, campaignPar(file), file);
    }
    return targets;
}

std::map<int, ChallengeTarget> hardChallengeTargets(
    const std::function<int(int file)>& campaignPar,
    const std::function<int(int text)>& normalPar) {
    std::map<int, ChallengeTarget> targets;
    for (int level = 1; level <= kLevelsLooked; ++level) {
        const int text = core::ChallengeTextNumber(level, kHardStart, kHardEnd);
        const int file = campaignFileOf(kHardBase + kHardStep * (level - 1));
        raise(targets, text, campaignPar(file), file);
        const int normalText = core::ChallengeTextNumber(level, kNormalStart, kNormalEnd);
        raise(targets, text, normalPar(normalText), file);
    }
    // Text 300 belongs to the normal mode.
    targets.erase(kHardStart);
    return targets;
}

std::optional<GeneratedLevel> generateChallengeLevel(int text, const ChallengeTarget& target) {
    GeneratedLevel out;
    out.number = text;
    LevelShape shape = campaignShape(target.shapeLevel);
    constexpr int kAttemptsPerShape = 24;
    for (int attempt = 0; attempt < 20 * kAttemptsPerShape; ++attempt) {
        if (attempt > 0 && attempt % kAttemptsPerShape == 0) {
            // Falling short of the target: one colour more, as far as the board has room.
            if (shape.colours >= kMostColours || shape.colours + shape.empties >= kMostTubes)
                return std::nullopt;
            ++shape.colours;
            shape.rows = std::min(3, (shape.colours + shape.empties + 5) / 6);
        }
        out.shape = shape;
        out.seed = levelSeed(text + kSeedOffset, attempt);
        out.text = drawLevel(shape, out.seed);
        const core::Board board = core::ParseLevel(out.text);
        const auto shortest = findShortestSolution(board);
        if (shortest.verdict != ShortestSolution::Verdict::Solved) continue;
        if (!worthPlaying(board, shortest.moves.size())) continue;
        if (static_cast<int>(shortest.moves.size()) < target.minPar) continue;
        // The game's hints must solve it too, all the way, within their budget.
        const core::SolveResult hint = core::HintSolver::Search(board, core::HintSolver::kDefaultBudget);
        if (!hint.success || !hint.solved) continue;
        out.solution = shortest.moves;
        return out;
    }
    return std::nullopt;
}

}  // namespace tt::tools
