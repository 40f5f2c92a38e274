/*
 * Follows a SingletonDontDestroy type through creation, destruction and a duplicate, with the log
 * captured by the fixture. Instance hands out the living object, and the quitting state outlasts
 * that object until a new one is made.
 */
#include "sdk/game/SingletonDontDestroy.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tt::sdk {
namespace {

struct SampleManager : SingletonDontDestroy<SampleManager> {
    int value = 7;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to reset it before the fixture is
        // destroyed.
        GameLog::SetSink([this](GameLog::Level level, const std::string& line) {
            lines.push_back({level, line});
        });
    }
    void TearDown() override { GameLog::ResetSink(); }
    std::vector<std::pair<GameLog::Level, std::string>> lines;
};

TEST_F(SingletonTest, OneInstanceUntilQuitThenNoneWithWarning) {
    {
        auto manager = std::make_unique<SampleManager>();
        EXPECT_EQ(SampleManager::Instance(), manager.get());
        EXPECT_EQ(SampleManager::Instance(), SampleManager::Instance());
        EXPECT_FALSE(SampleManager::applicationIsQuitting());
    }
    // Destroying the only instance is what counts as quitting here; no separate quit call is made.
    EXPECT_TRUE(SampleManager::applicationIsQuitting());
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    // Exactly one line: the earlier calls, made while the manager was alive, logged nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, GameLog::Level::Warning);
    EXPECT_EQ(
        lines[0].second,
        "[Singleton] Instance 'tt::sdk::(anonymous namespace)::SampleManager' already destroyed on "
        "application quit. Won't create again - returning null.");

    // A test (or a restarted app) makes a fresh one.
    SampleManager fresh;
    EXPECT_EQ(SampleManager::Instance(), &fresh);
}

TEST_F(SingletonTest, SecondInstanceIsAnErrorAndTheFirstServes) {
    SampleManager first;
    SampleManager second;
    // The duplicate does not take over: the object constructed first is still the one returned.
    EXPECT_EQ(SampleManager::Instance(), &first);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, GameLog::Level::Error);
    EXPECT_EQ(
        lines[0].second,
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
}

}  // namespace
}  // namespace tt::sdk
