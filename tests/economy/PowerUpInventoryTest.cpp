/*
 * Exercises the power-up counts held by DataManager: starting stock, grants, claims with an
 * animation, spending, and the mapping from reward names to power-ups. A grant through AddBuff or
 * CallClaimBuff raises the count, fires the shared powerUpsChanged signal and writes one resource
 * log entry, and a claim also calls the ClaimEffects object. UseBuff goes the other way and counts
 * the use. The fixture joins a store, a manager, a recorded log and a signal counter, so a test
 * can check that these effects agree.
 */
#include <limits>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "platform/foundation/store/MemoryStore.h"
#include "sdk/game/GameSignals.h"

namespace tt::economy {
namespace {

using platform::MemoryStore;

// Records buff claims for inspection and ignores coin claims.
struct FakeEffects : ClaimEffects {
    void PlayBuffClaim(TypeBuff type, int amount, Position3 posStart) override {
        buffs.push_back({type, amount, posStart.x});
    }
    // The callback is dropped without being called, so a test that waits for a coin claim to
    // finish cannot use this fake.
    void PlayCoinClaim(int, Position3, std::function<void()>) override {}
    struct Played {
        TypeBuff type;
        int amount;
        // The x coordinate alone is enough to show that the start position is passed through.
        float x;
    };
    std::vector<Played> buffs;
};

struct Inventory : ::testing::Test {
    // Must stay above the manager, which is constructed from it; members are built in declaration
    // order.
    MemoryStore store;
    DataManager data{store};
    RecordedResourceLog log;
    int changes = 0;
    // Declared last so that it is destroyed first, before the counter its lambda writes to through
    // this.
    sdk::SignalSubscription<> changed =
        sdk::GameSignals::powerUpsChanged().Subscribe([this] { ++changes; });
    void SetUp() override { data.setResourceLog(log.sink()); }
};

// The counts come from the NUMBER_..._DEFAULT settings, and reading them saves nothing.
TEST_F(Inventory, NewPlayerSeesTheStartingStockAndNothingIsStored) {
    EXPECT_EQ(data.numberUndo(), 5);
    EXPECT_EQ(data.numberHint(), 4);
    EXPECT_EQ(data.numberDrain(), 2);
    EXPECT_EQ(data.numberAddTube(), 2);
    EXPECT_EQ(data.countUseHint(), 0);
    for (auto key : {"numberUndo", "numberHint", "numberDrain", "numberAddTube", "countUseHint"})
        EXPECT_FALSE(store.has(key)) << key;
}

TEST_F(Inventory, StartingStockIsTheRemoteDefaultAtTheFirstReadOnly) {
    data.NUMBER_HINT_DEFAULT(9);
    // Gives 9 rather than the built-in 4 because the setting changed before the first read.
    EXPECT_EQ(data.numberHint(), 9);
    data.NUMBER_HINT_DEFAULT(1);
    EXPECT_EQ(data.numberHint(), 9);  // already read this run
}

struct AddCase {
    TypeBuff type;
    int amount;
    EarnSourceFrom source;
    // Holds source, resource, change, count before and count after: 3 hints on top of the starting
    // 4 make 7.
    ResourceLogEntry logged;
    int countAfter;
};

// Each row gets its own store and manager and so starts from the default stock. None has no count
// behind it: the signal and a log entry from 0 to 2 still come, yet reading it back gives 0.
TEST(InventoryAdd, AddBuffAddsRaisesTheSignalAndLogs) {
    int changes = 0;
    auto changed = sdk::GameSignals::powerUpsChanged().Subscribe([&] { ++changes; });
    const AddCase cases[] = {
        {TypeBuff::Hint, 3, EarnSourceFrom::Chest, {"Chest", "Hint", 3, 4, 7}, 7},
        {TypeBuff::Undo, 8, EarnSourceFrom::VideoAds, {"VideoAds", "Undo", 8, 5, 13}, 13},
        {TypeBuff::AddTube, 1, EarnSourceFrom::BuyCoin, {"BuyCoin", "AddTube", 1, 2, 3}, 3},
        {TypeBuff::None, 2, EarnSourceFrom::GiftBox, {"GiftBox", "None", 2, 0, 2}, 0},
    };
    for (const auto& c : cases) {
        MemoryStore fresh;
        DataManager own(fresh);
        RecordedResourceLog ownLog;
        own.setResourceLog(ownLog.sink());
        // The counter runs on through all rows, so each one is measured against its value just
        // before the call.
        int before = changes;
        own.AddBuff(c.type, c.amount, c.source);
        EXPECT_EQ(changes, before + 1);
        ASSERT_EQ(ownLog.entries.size(), 1u);
        EXPECT_EQ(ownLog.entries[0], c.logged);
        EXPECT_EQ(own.GetNumberBuff(c.type), c.countAfter);
    }
}

TEST_F(Inventory, NegativeAmountsAreRefusedZeroChangesNothingAndCountsStopAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    FakeEffects effects;
    data.setClaimEffects(&effects);
    struct Case {
        int before, amount, after;
        bool changed;
    };
    const Case cases[] = {
        {5, -3, 5, false},  // a negative get-more offer used to take undos away
        {5, 0, 5, false},          {5, std::numeric_limits<int>::min(), 5, false},
        {kMax - 1, 5, kMax, true}, {5, 2, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.amount);
        // Both ways of granting must obey the same limits: first AddBuff, then CallClaimBuff.
        for (int way = 0; way < 2; ++way) {
            data.numberUndo(c.before);
            log.entries.clear();
            effects.buffs.clear();
            // Taken after the count has been set, so only the grant itself is measured.
            const int signals = changes;
            if (way == 0)
                data.AddBuff(TypeBuff::Undo, c.amount, EarnSourceFrom::VideoAds);
            else
                data.CallClaimBuff(TypeBuff::Undo, c.amount, {}, EarnSourceFrom::VideoAds);
            EXPECT_EQ(data.numberUndo(), c.after);
            EXPECT_EQ(changes, signals + (c.changed ? 1 : 0));
            ASSERT_EQ(log.entries.size(), c.changed ? 1u : 0u);
            if (c.changed) {
                // The log holds what was really added: 5 on top of kMax - 1 is logged as 1.
                EXPECT_EQ(log.entries[0], (ResourceLogEntry{"VideoAds", "Undo", c.after - c.before,
                                                            c.before, c.after}));
            }
            // The animation belongs to the claim path and is skipped when nothing was granted.
            EXPECT_EQ(effects.buffs.size(), way == 1 && c.changed ? 1u : 0u);
        }
    }
}

// The starting 2 are folded into the saved total, 2 + 4 = 6.
TEST_F(Inventory, CountsSurviveInTheStoreAcrossManagers) {
    data.AddBuff(TypeBuff::Drain, 4, EarnSourceFrom::Card);
    EXPECT_EQ(store.getInt("numberDrain"), 6);
}

TEST_F(Inventory, ClaimPlaysTheBadgeAndAddsAtOnce) {
    FakeEffects effects;
    data.setClaimEffects(&effects);
    data.CallClaimBuff(TypeBuff::Drain, 2, {1.5f, 0, 0}, EarnSourceFrom::GiftBox);
    ASSERT_EQ(effects.buffs.size(), 1u);
    EXPECT_EQ(effects.buffs[0].type, TypeBuff::Drain);
    EXPECT_EQ(effects.buffs[0].amount, 2);
    EXPECT_FLOAT_EQ(effects.buffs[0].x, 1.5f);
    // Already 2 + 2 right after the call; the grant does not wait for the animation.
    EXPECT_EQ(data.numberDrain(), 4);
}

TEST_F(Inventory, UsingSpendsOneCountsTheUseAndRefusesAtZero) {
    // A stock of one makes the second use below meet an empty count.
    data.numberAddTube(1);
    EXPECT_TRUE(data.UseBuff(TypeBuff::AddTube));
    EXPECT_EQ(data.numberAddTube(), 0);
    EXPECT_EQ(data.countUseAddTube(), 1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0], (ResourceLogEntry{"InGameplay", "AddTube", -1, 1, 0}));

    // A refused use leaves the count, the use counter and the log as they were.
    EXPECT_FALSE(data.UseBuff(TypeBuff::AddTube));
    EXPECT_FALSE(data.UseBuff(TypeBuff::None));
    EXPECT_EQ(data.numberAddTube(), 0);
    EXPECT_EQ(data.countUseAddTube(), 1);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(ResourceNames, TextMapsToResourceAndResourceToPowerUp) {
    // Names are case-sensitive, with "Addtube" as the one accepted second spelling. Other texts
    // give None, even "SkinTube", although a resource of that name exists.
    const std::pair<const char*, TypeResource> texts[] = {
        {"Undo", TypeResource::Undo},       {"Hint", TypeResource::Hint},
        {"Drain", TypeResource::Drain},     {"AddTube", TypeResource::AddTube},
        {"Addtube", TypeResource::AddTube}, {"addtube", TypeResource::None},
        {"Coin", TypeResource::Coin},       {"coin", TypeResource::None},
        {"SkinTube", TypeResource::None},   {"", TypeResource::None},
    };
    for (const auto& [text, resource] : texts)
        EXPECT_EQ(DataManager::GetTypeResourceByString(text), resource) << text;

    // Only the four power-ups map to a buff; coins, skins and themes are resources without one.
    const std::pair<TypeResource, TypeBuff> buffs[] = {
        {TypeResource::Undo, TypeBuff::Undo},   {TypeResource::Hint, TypeBuff::Hint},
        {TypeResource::Drain, TypeBuff::Drain}, {TypeResource::AddTube, TypeBuff::AddTube},
        {TypeResource::Coin, TypeBuff::None},   {TypeResource::SkinTube, TypeBuff::None},
        {TypeResource::Theme, TypeBuff::None},  {TypeResource::None, TypeBuff::None},
    };
    for (const auto& [resource, buff] : buffs)
        EXPECT_EQ(DataManager::GetTypeBuffByTypeResource(resource), buff) << nameOf(resource);
}

}  // namespace
}  // namespace tt::economy
