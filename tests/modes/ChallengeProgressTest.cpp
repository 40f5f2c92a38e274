// Challenge progress: the level sets, their stored form, the unlock arithmetic and the
// settings behind it, in a real SQLite save file.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "modes/ChallengeData.h"
#include "modes/LevelSet.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::modes {
namespace {

std::vector<int> list(std::initializer_list<int> values) {
    return values;
}

// A set is stored in descending order, and its smallest element n stands for the whole run 1 to n.
// "7,4" therefore holds 1, 2, 3, 4 and 7.
TEST(LevelSet, ReadsItsStoredForm) {
    struct Case {
        const char* text;
        std::vector<int> elements;
    };
    // Entries are trimmed, sorted and freed of duplicates. One that is not a whole number is
    // dropped entirely: "12abc" does not count as 12, and 99999999999 does not fit an int.
    const Case cases[] = {
        {"7,4", list({7, 4})},
        {"5,x,2", list({5, 2})},
        {" 2,9 ,5 ", list({9, 5, 2})},
        {"", list({})},
        {"0", list({0})},
        {"3,3,1", list({3, 1})},
        {"12abc,,99999999999,4", list({4})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LevelSet::Parse(c.text).elements(), c.elements);
    }
    EXPECT_EQ(LevelSet::Parse("4,7").Format(), "7,4");
}

TEST(LevelSet, ContainsTheRunAndItsOtherElements) {
    const LevelSet set = LevelSet::Parse("7,4");
    for (int level : {1, 2, 3, 4, 7}) EXPECT_TRUE(set.contains(level)) << level;
    for (int level : {5, 6, 8}) EXPECT_FALSE(set.contains(level)) << level;
    EXPECT_FALSE(LevelSet().contains(1));
    // A 0 is a run without levels, so it contains nothing, just like the empty set.
    EXPECT_FALSE(LevelSet::Parse("0").contains(1));
    EXPECT_EQ(LevelSet().smallest(), 0);
}

// Each step adds one level to the set left by the step before.
TEST(LevelSet, AddingFoldsTheRunFromTheBottom) {
    struct Step {
        int level;
        int floor;  // smallest of the complete set
        const char* after;
        bool changed;
    };
    // A level that touches the run extends it, and the run then swallows the single levels it
    // reaches. Adding 4 to "6,5,3" joins 3, 4, 5 and 6, which leaves "6". Adding 3 a second time
    // changes nothing and returns false.
    const Step steps[] = {
        {1, 0, "1", true},   {3, 0, "3,1", true}, {2, 0, "3", true},
        {3, 0, "3", false},  {6, 0, "6,3", true}, {5, 0, "6,5,3", true},
        {4, 0, "6", true},   {7, 0, "7", true},
    };
    LevelSet set = LevelSet::Parse("0");
    for (const Step& s : steps) {
        SCOPED_TRACE("add " + std::to_string(s.level));
        EXPECT_EQ(set.Add(s.level, s.floor), s.changed);
        EXPECT_EQ(set.Format(), s.after);
    }
}

TEST(LevelSet, KeepsALevelItAlreadyHolds) {
    // [5] holds 1..5: adding the paid 3 must not turn it into [5,3] and lose 4.
    LevelSet set = LevelSet::Parse("5");
    EXPECT_FALSE(set.Add(3, 0));
    EXPECT_EQ(set.Format(), "5");
    EXPECT_TRUE(set.contains(4));
    // Not above the complete set's smallest: nothing added.
    LevelSet unlock;
    EXPECT_FALSE(unlock.Add(2, 3));
    EXPECT_TRUE(unlock.empty());
    // Level 4 lies above the floor of 3 and is added together with a 0. Stored as "4" alone, it
    // would read as the run 1 to 4 and unlock three levels nobody bought.
    EXPECT_TRUE(unlock.Add(4, 3));
    EXPECT_EQ(unlock.Format(), "4,0");
}

class ChallengeProgressTest : public ::testing::Test {
protected:
    // Acts as a restart on the same save file. The objects go in reverse order of dependency, and
    // the old store is closed before the file is opened again. References taken from `challenges`
    // earlier are dangling afterwards and must be fetched anew.
    void open() {
        challenges.reset();
        data.reset();
        store.reset();
        store = platform::SqliteStore::open(dir / "save.db");
        ASSERT_TRUE(store);
        data = std::make_unique<economy::DataManager>(*store);
        challenges = std::make_unique<ChallengeData>(*store, *data);
    }
    void SetUp() override { open(); }

    ::tt::test::TempDir dir;
    std::unique_ptr<platform::SqliteStore> store;
    std::unique_ptr<economy::DataManager> data;
    std::unique_ptr<ChallengeData> challenges;
};

TEST_F(ChallengeProgressTest, SetsAreStoredUnderTheirModeKeysAndSurviveARestart) {
    ChallengeProgress& normal = challenges->Normal();
    EXPECT_EQ(normal.completeKey(), "CHALLENGE_COMPLETE_NORMAL");
    EXPECT_EQ(normal.unlockKey(), "CHALLENGE_UNLOCK_NORMAL");
    EXPECT_EQ(challenges->Hard().completeKey(), "CHALLENGE_COMPLETE_HARD");
    EXPECT_EQ(challenges->Hard().unlockKey(), "CHALLENGE_UNLOCK_HARD");

    normal.MarkComplete(1);
    normal.MarkComplete(3);
    normal.MarkUnlocked(5);
    challenges->Hard().MarkUnlocked(2);
    EXPECT_EQ(store->getText("CHALLENGE_COMPLETE_NORMAL"), "3,1");
    EXPECT_EQ(store->getText("CHALLENGE_UNLOCK_NORMAL"), "5,0");
    EXPECT_EQ(store->getText("CHALLENGE_UNLOCK_HARD"), "2,0");

    open();
    // `normal` referred to an object that open() has destroyed, so the progress is fetched again.
    ChallengeProgress& again = challenges->Normal();
    EXPECT_TRUE(again.IsComplete(1));
    EXPECT_FALSE(again.IsComplete(2));
    EXPECT_TRUE(again.IsComplete(3));
    EXPECT_TRUE(again.IsUnlocked(5));
    EXPECT_FALSE(again.IsUnlocked(4));
    // The set is "3,1": the unbroken run from the bottom ends at 1, while the count includes the
    // separate level 3 and gives 2.
    EXPECT_EQ(again.CompletedPrefix(), 1);
    EXPECT_EQ(again.CompletedCount(), 2);
    EXPECT_TRUE(challenges->Hard().IsUnlocked(2));
    EXPECT_FALSE(challenges->Hard().IsComplete(1));
}

TEST_F(ChallengeProgressTest, ALevelInsideTheCompletedRunIsNeverBought) {
    store->setText("CHALLENGE_COMPLETE_NORMAL", "3");
    store->setText("CHALLENGE_UNLOCK_NORMAL", "5");
    ChallengeProgress& normal = challenges->Normal();
    // Level 2 is within the completed run 1 to 3, so there is nothing to buy and the stored text
    // stays as it is.
    normal.MarkUnlocked(2);
    normal.MarkUnlocked(4);  // inside the bought run [5]: kept as it is, 4 stays bought
    EXPECT_EQ(store->getText("CHALLENGE_UNLOCK_NORMAL"), "5");
    EXPECT_TRUE(normal.IsUnlocked(4));
    // Replaces the completed set with the run 1 to 11, so the count is 11 whatever was stored
    // before.
    normal.ResetComplete(11);
    EXPECT_EQ(store->getText("CHALLENGE_COMPLETE_NORMAL"), "11");
    EXPECT_EQ(normal.CompletedCount(), 11);
}

TEST_F(ChallengeProgressTest, CampaignLevelsThatOpenChallengeLevels) {
    // Normal level n needs campaign level 20 + 5 * (n - 1), so level 3 needs 30. Hard starts at 75
    // and goes up by 10, so its level 3 needs 95. The 75 is also what normal level 12 needs: 20 +
    // 5 * 11.
    EXPECT_EQ(challenges->Normal().RequiredCampaignLevel(1), 20);
    EXPECT_EQ(challenges->Normal().RequiredCampaignLevel(3), 30);
    EXPECT_EQ(challenges->Hard().base(), 75);
    EXPECT_EQ(challenges->Hard().RequiredCampaignLevel(1), 75);
    EXPECT_EQ(challenges->Hard().RequiredCampaignLevel(3), 95);
    struct Case {
        int levelUnlock;
        int passed;
    };
    // The argument is the newest unlocked level, not the last one won. Level 20 counts as won from
    // 21 on, so 20 gives 0, 21 gives 1 and 26, with 25 won too, gives 2.
    for (const Case c : {Case{1, 0}, Case{20, 0}, Case{21, 1}, Case{25, 1}, Case{26, 2},
                         Case{31, 3}}) {
        EXPECT_EQ(challenges->PassedRequirementCount(c.levelUnlock), c.passed) << c.levelUnlock;
    }
}

// Remote values that would divide by zero, overflow or pay the player for buying.
TEST_F(ChallengeProgressTest, BrokenRemoteValuesCountAsSafeOnes) {
    // Steps of zero or less give way to 5 and 10, and a negative price becomes 0. At 26 the count
    // is therefore still 2, for levels 20 and 25.
    store->setInt("DELTA_UNLOCK_CHALLENGE_NORMAL", 0);
    store->setInt("DELTA_UNLOCK_CHALLENGE_HARD", -3);
    store->setInt("COST_UNLOCK_LEVEL_CHALLENGE", -50);
    open();
    EXPECT_EQ(challenges->PassedRequirementCount(26), 2);
    EXPECT_EQ(challenges->Normal().step(), 5);
    EXPECT_EQ(challenges->Normal().RequiredCampaignLevel(3), 30);
    EXPECT_EQ(challenges->Hard().step(), 10);
    EXPECT_EQ(challenges->Hard().base(), 75);
    EXPECT_EQ(challenges->Price(), 0);

    // Sums that would pass INT_MAX stop there. The first normal level needs INT_MAX - 10 and is
    // passed at INT_MAX; the second is held at INT_MAX itself, which would have to be won first,
    // so the count is 1.
    store->setInt("LEVEL_UNLOCK_CHALLENGE_NORMAL", INT_MAX - 10);
    store->setInt("DELTA_UNLOCK_CHALLENGE_NORMAL", 1'000'000);
    store->setInt("COUNT_NORMAL_UNLOCK_HARD", 1'000'000);
    open();
    EXPECT_EQ(challenges->Hard().base(), INT_MAX);
    EXPECT_EQ(challenges->Normal().RequiredCampaignLevel(99999), INT_MAX);
    EXPECT_EQ(challenges->PassedRequirementCount(INT_MAX), 1);
}

TEST_F(ChallengeProgressTest, TheBadgeShowsUntilTheNormalTabIsOpened) {
    EXPECT_FALSE(challenges->ShowBadge(20));
    EXPECT_TRUE(challenges->ShowBadge(21));
    // Stores how many requirements are passed, 1 at level 21. At 25 the count is still 1 and the
    // badge stays off; at 26 it is 2, more than the stored number, so the badge returns.
    challenges->ClearBadge(21);
    EXPECT_EQ(store->getInt("LEVEL_CHALLENGE_LAST_NOTI"), 1);
    EXPECT_FALSE(challenges->ShowBadge(25));
    EXPECT_TRUE(challenges->ShowBadge(26));
}

TEST_F(ChallengeProgressTest, HardOpensAfterEnoughNormalWins) {
    EXPECT_EQ(challenges->CountNormalUnlockHard(), 12);
    // The run 1 to 11 and the separate level 14 make 12 wins, just enough. The wins need not be
    // consecutive, and "11" alone is one short.
    store->setText("CHALLENGE_COMPLETE_NORMAL", "14,11");
    open();
    EXPECT_EQ(challenges->Normal().CompletedCount(), 12);
    EXPECT_TRUE(challenges->HardOpen());
    store->setText("CHALLENGE_COMPLETE_NORMAL", "11");
    open();
    EXPECT_FALSE(challenges->HardOpen());
}

}  // namespace
}  // namespace tt::modes
