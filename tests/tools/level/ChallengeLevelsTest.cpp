// The challenge generator: its targets follow the campaign, and a text comes out the same on
// every run (the shipped files are its output).
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/LevelLoader.h"
#include "tools/level/ChallengeLevels.h"

namespace tt::tools {
namespace {

const std::filesystem::path kResources = std::filesystem::path(TT_SOURCE_DIR) / "resources";

TEST(ChallengeLevels, TargetsFollowTheCampaignLevelThatOpensEachText) {
    // A campaign whose par is its file number makes the targets easy to read.
    const auto normal = normalChallengeTargets([](int file) { return file; });
    ASSERT_EQ(normal.size(), 201u);  // 100..300
    EXPECT_EQ(normal.begin()->first, 100);
    EXPECT_EQ(normal.at(101).minPar, 20);  // level 1 opens at campaign level 20
    EXPECT_EQ(normal.at(103).minPar, 30);
    // Cycled texts meet every campaign file their levels reach: the largest is 495.
    EXPECT_EQ(normal.at(260).minPar, 495);
    const auto hard = hardChallengeTargets([](int file) { return file; },
                                           [](int text) { return text == 201 ? 1000 : 0; });
    ASSERT_EQ(hard.size(), 100u);  // 301..400; 300 is the normal mode's
    EXPECT_EQ(hard.at(301).minPar, 75);
    // Hard level 101 plays 351, the same level of the normal mode plays 201.
    EXPECT_EQ(hard.at(351).minPar, 1000);
    EXPECT_EQ(campaignFileOf(499), 499);
    EXPECT_EQ(campaignFileOf(500), 430);
}

std::string shipped(int text) {
    std::ifstream in(kResources / "Challenge" / (std::to_string(text) + ".txt"));
    std::string line;
    std::getline(in, line);
    return line;
}

int shippedPar(int text) {
    std::ifstream in(kResources / "Challenge" / "par.csv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(std::to_string(text) + ",", 0) == 0) {
            std::stringstream cells(line.substr(line.find(',') + 1));
            std::string par;
            std::getline(cells, par, ',');
            return std::stoi(par);
        }
    }
    return -1;
}

TEST(ChallengeLevels, ATextIsDrawnTheSameWayEveryRun) {
    for (int text : {101, 140}) {
        SCOPED_TRACE(text);
        // The shipped par is reachable, so the same first passing draw comes out again.
        const ChallengeTarget target = normalChallengeTargets([](int file) {
            std::ifstream in(kResources / "Level" / "par.csv");
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind(std::to_string(file) + ",", 0) == 0)
                    return std::stoi(line.substr(line.find(',') + 1));
            }
            return 0;
        }).at(text);
        const auto level = generateChallengeLevel(text, target);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->text, shipped(text));
        EXPECT_EQ(static_cast<int>(level->solution.size()), shippedPar(text));
        EXPECT_GE(static_cast<int>(level->solution.size()), target.minPar);
    }
}

}  // namespace
}  // namespace tt::tools
