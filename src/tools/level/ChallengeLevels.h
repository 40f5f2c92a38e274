#pragma once

// The challenge texts "Challenge/100".."Challenge/400": normal levels play 101..300 (past 200
// they cycle through 250..299, 100 is the fallback), hard levels 301..400 (cycling through
// 350..399, 300 is the fallback and normal level 200's text). Each text must be at least as long
// to solve as the campaign level whose win makes it buyable, and a hard text at least as long
// as the normal text of the same level.

#include <functional>
#include <map>
#include <optional>

#include "tools/level/LevelGenerator.h"

namespace tt::tools {

inline constexpr int kChallengeFirstText = 100;
inline constexpr int kChallengeLastText = 400;

// The least par of one text and the campaign file that set it (its shape is the first tried).
struct ChallengeTarget {
    int minPar = 0;
    int shapeLevel = 2;
};

// The campaign file of campaign level n: n up to 499, then the cycle through 405..499.
int campaignFileOf(int level);

// Targets of the normal texts (100..300) from the campaign pars by file number.
std::map<int, ChallengeTarget> normalChallengeTargets(const std::function<int(int file)>& campaignPar);
// Targets of the hard texts (301..400), given the pars of the normal texts too.
std::map<int, ChallengeTarget> hardChallengeTargets(const std::function<int(int file)>& campaignPar,
                                                    const std::function<int(int text)>& normalPar);

// One challenge text, drawn from a fixed seed of its number: solved by the hint solver within
// its budget, proven solvable without the extra tube, and with a shortest solution of
// at least target.minPar pours (colours are added when the draws keep falling short).
std::optional<GeneratedLevel> generateChallengeLevel(int text, const ChallengeTarget& target);

}  // namespace tt::tools
