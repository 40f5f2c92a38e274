// The shipped challenge texts against the campaign: a challenge level is never shorter to solve
// than the campaign level whose win makes it buyable, and a hard level never shorter than the
// normal level of the same number. Levels far past the shipped texts are looked at too, since
// both the texts and the campaign files cycle.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "modes/CampaignMode.h"
#include "modes/ChallengeData.h"
#include "platform/foundation/store/MemoryStore.h"

namespace tt::modes {
namespace {

const std::filesystem::path kResources = std::filesystem::path(TT_SOURCE_DIR) / "resources";

std::map<int, int> pars(const std::filesystem::path& file) {
    std::map<int, int> out;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        std::string level, par;
        std::getline(cells, level, ',');
        std::getline(cells, par, ',');
        out[std::stoi(level)] = std::stoi(par);
    }
    return out;
}

int campaignFile(int level) {
    return level <= 499 ? level : CampaignMode::FallbackLevel(level);
}

TEST(ChallengeDifficulty, NoChallengeLevelIsEasierThanTheCampaignLevelThatOpensIt) {
    const auto campaign = pars(kResources / "Level" / "par.csv");
    const auto challenge = pars(kResources / "Challenge" / "par.csv");
    ASSERT_EQ(campaign.size(), 499u);
    ASSERT_EQ(challenge.size(), 301u);
    platform::MemoryStore store;
    economy::DataManager data(store);
    ChallengeData challenges(store, data);
    for (int level = 1; level <= 3000; ++level) {
        const int normalText = economy::DataManager::GetLevelChallengeCsv(level, 100, 300);
        const int hardText = economy::DataManager::GetLevelChallengeCsv(level, 300, 400);
        const int normalNeeds =
            campaign.at(campaignFile(challenges.Normal().RequiredCampaignLevel(level)));
        const int hardNeeds =
            campaign.at(campaignFile(challenges.Hard().RequiredCampaignLevel(level)));
        EXPECT_GE(challenge.at(normalText), normalNeeds) << "normal level " << level;
        EXPECT_GE(challenge.at(hardText), hardNeeds) << "hard level " << level;
        EXPECT_GE(challenge.at(hardText), challenge.at(normalText)) << "hard level " << level;
    }
}

}  // namespace
}  // namespace tt::modes
