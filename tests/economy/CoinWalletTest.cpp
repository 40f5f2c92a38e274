/*
 * Checks that coins are neither lost, doubled nor invented as they move through the wallet. The
 * balance lives in the store and changes at once on a spend or a claim, while the displayed figure
 * is separate and catches up through Update. With claim effects set, that catching up waits for
 * the effect's arrival callback or for a time limit. The fixture wires a wallet to a memory store,
 * a recorded resource log and a counter of not-enough-coin calls, and runFor drives its clock. The
 * lifetime and crash tests build their own wallets, because they need to destroy one or end its
 * process midway.
 */
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "economy/DataCoinManager.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::economy {
namespace {

using platform::MemoryStore;

// A file that can't be opened gives an empty string, so the caller's search for its line then
// fails.
std::string walletLogText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Keeps the values in the order shown: back() is what the display reads now, and the rest is its
// history.
struct Display : CoinDisplay {
    void ShowCoin(int value) override { shown.push_back(value); }
    std::vector<int> shown;
};

// A coin burst whose coins arrive when the test says so.
struct HeldEffects : ClaimEffects {
    void PlayBuffClaim(TypeBuff, int, Position3) override {}
    // Holds the callback instead of calling it. Claims are kept in order, so pending[0] belongs to
    // the first burst.
    void PlayCoinClaim(int amount, Position3, std::function<void()> arrived) override {
        amounts.push_back(amount);
        pending.push_back(std::move(arrived));
    }
    std::vector<int> amounts;
    std::vector<std::function<void()>> pending;
};

// store is declared before coins because the wallet is built on it and must be destroyed before
// it.
struct Wallet : ::testing::Test {
    MemoryStore store;
    DataCoinManager coins{store};
    RecordedResourceLog log;
    int notEnough = 0;
    void SetUp() override {
        coins.setResourceLog(log.sink());
        coins.setNotEnoughCoinHandler([this] { ++notEnough; });
    }
    // Advances in steps of 0.05 s, as frames would. Rounding can add one step, so tests leave a
    // margin around the times they check. The cap of 1000 steps limits a call to about 50 s.
    void runFor(float seconds) {
        for (int i = 0; i < 1000 && seconds > 0.0f; ++i, seconds -= 0.05f) coins.Update(0.05f);
    }
};

TEST_F(Wallet, SpendThenClaimLogsFromTheBalanceAfterTheSpend) {
    // Sets the balance outright and writes no record, which is why two entries are expected below
    // and not three.
    coins.COIN_IN_GAME(300);
    bool bought = false;
    EXPECT_TRUE(coins.SubCoin([&] { bought = true; }, 200, EarnSourceFrom::InGameplay));
    EXPECT_TRUE(bought);
    coins.CallCoinClaim(10, {}, EarnSourceFrom::Win);
    EXPECT_EQ(coins.GetCurrentCoin(), 110);
    ASSERT_EQ(log.entries.size(), 2u);
    // Source, resource, change, balance before, balance after: 300 - 200 = 100, and the claim then
    // goes on from 100 to 110.
    EXPECT_EQ(log.entries[0], (ResourceLogEntry{"InGameplay", "coin", -200, 300, 100}));
    EXPECT_EQ(log.entries[1], (ResourceLogEntry{"Win", "coin", 10, 100, 110}));
}

TEST_F(Wallet, OverlappingClaimsEachCreditOnceAndEndAtTheSum) {
    coins.COIN_IN_GAME(100);
    coins.CallCoinClaim(50, {}, EarnSourceFrom::Chest);
    runFor(0.3f);
    // Comes 0.3 s after the first claim. Its record must start from the stored 150, whatever the
    // display has reached by then.
    coins.CallCoinClaim(50, {}, EarnSourceFrom::Chest);
    runFor(2.0f);
    EXPECT_EQ(coins.GetCurrentCoin(), 200);
    EXPECT_EQ(coins.displayedCoin(), 200);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0], (ResourceLogEntry{"Chest", "coin", 50, 100, 150}));
    EXPECT_EQ(log.entries[1], (ResourceLogEntry{"Chest", "coin", 50, 150, 200}));
}

struct SpendCase {
    int balance, price;
    bool paid;
    int after;
    bool logged;     // a resource record was written
    bool notEnough;  // the not-enough-coin panel opened
};

TEST_F(Wallet, SubCoinPaysOnlyWhatTheBalanceCovers) {
    const SpendCase cases[] = {
        {200, 200, true, 0, true, false},
        {199, 200, false, 199, false, true},
        {500, 50, true, 450, true, false},
        // A free item is bought without a spend or a record.
        {0, 0, true, 0, false, false},
        {80, 0, true, 80, false, false},
        // A negative price (a bad remote value) never adds coins, and is no purchase.
        {100, -50, false, 100, false, false},
        {0, std::numeric_limits<int>::min(), false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " pays " << c.price);
        // One wallet serves all the rows, so the balance, log and counter are set back before
        // each.
        coins.COIN_IN_GAME(c.balance);
        log.entries.clear();
        notEnough = 0;
        int ran = 0;
        EXPECT_EQ(coins.SubCoin([&] { ++ran; }, c.price, EarnSourceFrom::InGameplay), c.paid);
        // The purchase callback runs exactly once when paid, free items included, and not at all
        // when refused.
        EXPECT_EQ(ran, c.paid ? 1 : 0);
        EXPECT_EQ(notEnough, c.notEnough ? 1 : 0);
        EXPECT_EQ(log.entries.size(), c.logged ? 1u : 0u);
        EXPECT_EQ(coins.GetCurrentCoin(), c.after);
    }
}

// after is the balance once the credit is done; logged says whether a record is expected, which
// also decides whether a burst is.
struct CreditCase {
    int balance, amount;
    int after;
    bool logged;
};

TEST_F(Wallet, CreditsRefuseNegativeAmountsIgnoreZeroAndStopAtTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    const CreditCase cases[] = {
        {100, 25, 125, true},
        {100, 0, 100, false},
        {100, -25, 100, false},
        {100, std::numeric_limits<int>::min(), 100, false},
        {kMax - 99, 10, kMax - 89, true},
        {kMax - 99, 200, kMax, true},  // used to wrap to a large negative balance
        {kMax, 1, kMax, true},
    };
    HeldEffects effects;
    for (bool withEffects : {false, true}) {
        coins.setClaimEffects(withEffects ? &effects : nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.balance << " + " << c.amount << (withEffects ? " claimed" : ""));
            // Both ways of crediting must agree on balance and record; the first, a claim, is the
            // one that plays a burst.
            for (int way = 0; way < 2; ++way) {
                coins.COIN_IN_GAME(c.balance);
                log.entries.clear();
                effects.amounts.clear();
                if (way == 0)
                    coins.CallCoinClaim(c.amount, {}, EarnSourceFrom::Chest);
                else
                    coins.AddCoinCountUp(c.amount, EarnSourceFrom::Chest);
                EXPECT_EQ(coins.GetCurrentCoin(), c.after);
                ASSERT_EQ(log.entries.size(), c.logged ? 1u : 0u);
                if (c.logged) {
                    // The record says what was really added.
                    EXPECT_EQ(log.entries[0],
                              (ResourceLogEntry{"Chest", "coin", c.after - c.balance, c.balance,
                                                c.after}));
                }
                // No burst plays for coins that were not credited.
                if (withEffects && way == 0) {
                    EXPECT_EQ(effects.amounts.size(), c.logged ? 1u : 0u);
                }
            }
        }
    }
}

TEST_F(Wallet, ABalanceStoredAsTextIsReportedNotTakenForAnEmptyWallet) {
    test::TempDir dir;
    ASSERT_TRUE(platform::logToFile(dir.path()));
    // Text under a key the wallet reads as an int. The balance reads as 0, and reading it twice
    // must log one line.
    store.setText("COIN_IN_GAME", "900");
    EXPECT_EQ(coins.GetCurrentCoin(), 0);
    EXPECT_EQ(coins.GetCurrentCoin(), 0);
    platform::stopLogFile();
    const std::string text = walletLogText(dir / std::string(platform::kLogFileName));
    const std::string line = "\"COIN_IN_GAME\" holds a text but is read as an int";
    const auto first = text.find(line);
    EXPECT_NE(first, std::string::npos) << text;
    // If the line was missing, first is npos and first + 1 wraps to 0, so this search covers the
    // whole text again and still finds nothing.
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << "logged twice:\n" << text;
    EXPECT_EQ(store.getText("COIN_IN_GAME"), "900");  // kept for whoever mends the save
}

// The count-up used to write interpolated balances: a purchase in the middle of it was
// overwritten by the next step, so it cost nothing.
TEST_F(Wallet, PurchaseDuringACountUpCostsExactlyItsPrice) {
    HeldEffects effects;
    coins.setClaimEffects(&effects);
    coins.COIN_IN_GAME(100);
    coins.CallCoinClaim(300, {}, EarnSourceFrom::Card);
    EXPECT_EQ(coins.GetCurrentCoin(), 400);  // credited before the effect plays
    EXPECT_EQ(coins.displayedCoin(), 100);   // the display waits for the flying coins
    // The coins land, and the display starts counting from 100 towards 400.
    effects.pending[0]();
    runFor(0.5f);
    EXPECT_TRUE(coins.countingUp());
    EXPECT_GT(coins.displayedCoin(), 100);
    EXPECT_LT(coins.displayedCoin(), 400);

    // Spent from the stored 400, not from the number on display, so 200 remain. A null callback is
    // allowed.
    EXPECT_TRUE(coins.SubCoin(nullptr, 200, EarnSourceFrom::InGameplay));
    EXPECT_EQ(coins.GetCurrentCoin(), 200);
    // Long enough for the count to finish. It must settle on the 200 now in the store, not on the
    // 400 it set out for.
    runFor(2.0f);
    EXPECT_EQ(coins.GetCurrentCoin(), 200);
    EXPECT_EQ(coins.displayedCoin(), 200);
    EXPECT_FALSE(coins.countingUp());
}

TEST_F(Wallet, DisplayCountsUpWhenTheCoinsArriveOrWhenTheEffectNeverSays) {
    HeldEffects effects;
    coins.setClaimEffects(&effects);
    Display display;
    coins.RegisterCoinDisplay(display);
    // Two claims of different size, so the displayed total tells which of them has been revealed.
    coins.CallCoinClaim(40, {}, EarnSourceFrom::Win);
    coins.CallCoinClaim(60, {}, EarnSourceFrom::Win);
    runFor(1.0f);
    EXPECT_EQ(coins.displayedCoin(), 0);
    effects.pending[0]();
    // If this counted as another arrival, the 60 would be revealed too and the display would pass
    // 40.
    effects.pending[0]();  // a second report changes nothing
    runFor(1.5f);
    EXPECT_EQ(coins.displayedCoin(), 40);
    // The second burst never reports. Once the wait limit has passed, its 60 coins are shown
    // anyway.
    runFor(DataCoinManager::kMaxRevealWaitSeconds);
    EXPECT_EQ(coins.displayedCoin(), 100);
    EXPECT_EQ(display.shown.back(), 100);
    // Checked over the whole history: while coins are only being added, the number must not step
    // back.
    for (std::size_t i = 1; i < display.shown.size(); ++i)
        EXPECT_GE(display.shown[i], display.shown[i - 1]);
}

TEST(WalletLifetime, ArrivalAfterTheWalletIsGoneIsIgnored) {
    MemoryStore store;
    HeldEffects effects;
    auto coins = std::make_unique<DataCoinManager>(store);
    coins->setClaimEffects(&effects);
    coins->CallCoinClaim(5, {}, EarnSourceFrom::Win);
    coins.reset();
    // A new wallet on the same store, so a stray callback would have something live to disturb. It
    // shows the stored 5 from the start, without counting up.
    coins = std::make_unique<DataCoinManager>(store);
    effects.pending[0]();  // the old wallet's callback must not reach anything
    EXPECT_EQ(coins->GetCurrentCoin(), 5);
    EXPECT_EQ(coins->displayedCoin(), 5);
}

TEST_F(Wallet, DisplaysRegisterOnceMoveToTheEndAndLeaveWhenDestroyed) {
    Display first;
    auto second = std::make_unique<Display>();
    for (int enable = 0; enable < 3; ++enable) coins.RegisterCoinDisplay(first);
    coins.RegisterCoinDisplay(*second);
    // Registering a display that is already last changes nothing: three calls leave one entry.
    EXPECT_EQ(coins.listButtonCoin(), (std::vector<CoinDisplay*>{&first, second.get()}));
    coins.RegisterCoinDisplay(first);  // enabled again: now the target of flying coins
    EXPECT_EQ(coins.listButtonCoin(), (std::vector<CoinDisplay*>{second.get(), &first}));
    // The list holds plain pointers, so a display has to take itself out when it is destroyed.
    second.reset();
    EXPECT_EQ(coins.listButtonCoin(), (std::vector<CoinDisplay*>{&first}));
    coins.COIN_IN_GAME(7);
    // No Update has run: setting the balance reaches the displays at once.
    EXPECT_EQ(first.shown.back(), 7);
    coins.UnregisterCoinDisplay(first);
    EXPECT_TRUE(coins.listButtonCoin().empty());
}

// A screen's own balance (home, a level) joins the list once and keeps its place however often
// it shows, so the claim overlay's display stays the target of flying coins.
TEST_F(Wallet, AScreensBalanceNeverTakesTheFlyingCoins) {
    Display overlay, home, level;
    coins.RegisterCoinDisplay(overlay);
    for (int enable = 0; enable < 3; ++enable) {
        // With false a new display goes to the front: home gives {home, overlay}, then level gives
        // {level, home, overlay}. The later rounds move nothing, and the overlay stays last.
        coins.RegisterCoinDisplay(home, false);
        coins.RegisterCoinDisplay(level, false);
    }
    EXPECT_EQ(coins.listButtonCoin(), (std::vector<CoinDisplay*>{&level, &home, &overlay}));
    coins.RegisterCoinDisplay(overlay);
    EXPECT_EQ(coins.listButtonCoin().back(), &overlay);
    coins.COIN_IN_GAME(12);
    EXPECT_EQ(home.shown.back(), 12);
    EXPECT_EQ(level.shown.back(), 12);
}

TEST(WalletLifetime, DisplayOutlivingTheWalletIsSafe) {
    MemoryStore store;
    Display display;
    {
        // The wallet ends with this block and display is destroyed after it, so by then display
        // must no longer try to unregister from it. Getting through without a crash is the check.
        DataCoinManager coins(store);
        coins.RegisterCoinDisplay(display);
    }
    SUCCEED();
}

// The app dies right after a claim, before the effect has played or anything was flushed:
// the coins are in the save.
TEST(WalletCrash, CoinsOfAClaimSurviveAnAbruptExit) {
    test::TempDir dir;
    auto file = dir / "save.db";
    {
        // Closed again by the end of the block, since an SQLite connection must not be carried
        // into the forked child below.
        auto store = platform::SqliteStore::open(file);
        ASSERT_TRUE(store);
        store->setInt("COIN_IN_GAME", 100);
    }
    // The statement runs in a child process, and _Exit ends it with the wallet and store still
    // open. Code 3 marks a store that didn't open, so it isn't mistaken for a finished claim.
    EXPECT_EXIT(
        {
            auto store = platform::SqliteStore::open(file);
            if (!store) std::_Exit(3);
            HeldEffects effects;
            DataCoinManager coins(*store);
            coins.setClaimEffects(&effects);
            coins.CallCoinClaim(50, {}, EarnSourceFrom::Win);
            std::_Exit(0);  // no destructors, no flush
        },
        ::testing::ExitedWithCode(0), "");
    auto store = platform::SqliteStore::open(file);
    ASSERT_TRUE(store);
    // Read through a fresh connection: 100 seeded by the parent plus the 50 the child claimed.
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 150);
}

}  // namespace
}  // namespace tt::economy
