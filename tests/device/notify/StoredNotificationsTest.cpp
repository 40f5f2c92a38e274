// The desktop's schedule: kept in the saves (a real SQLite file) across runs, shown when due
// while the game runs, and refused before the channel is set up.

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/notify/StoredNotifications.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

using namespace std::chrono;

// Plays the desktop: it records what it is asked to show and hands out ids from 40, so a test can
// tell which ones are closed later.
class ShownList final : public DesktopNotifier {
public:
    std::optional<std::uint32_t> Show(const NotificationChannel& channel,
                                      const LocalNotification& n) override {
        shown.push_back(channel.title + ": " + n.title);
        return next++;
    }
    void Close(std::uint32_t id) override { closed.push_back(id); }

    std::vector<std::string> shown;
    std::vector<std::uint32_t> closed;
    std::uint32_t next = 40;
};

// A fixed moment. Due times are offsets from it and DeliverDue is given its time, so these tests
// don't depend on when they run.
const Instant kStart = Instant{} + days{20000};

LocalNotification note(const char* title, int minutesAhead) {
    LocalNotification n;
    n.title = title;
    n.body = std::string("body of ") + title;
    n.deliveryTime = kStart + minutes{minutesAhead};
    n.group = "Reminder";
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    return n;
}

// The id equals the group that note() sets, which is what lets those notes be scheduled.
const std::vector<NotificationChannel> kChannels = {{"Reminder", "Timber Tubes", "d"}};

// The file name is the same for each call, so opening again in one directory finds what an earlier
// store saved there.
std::unique_ptr<SqliteStore> openIn(const test::TempDir& dir) {
    return SqliteStore::open(dir.path() / "store.db");
}

TEST(StoredNotifications, TheScheduleOutlivesTheRunInDeliveryOrder) {
    test::TempDir dir;
    ShownList desktop;
    {
        // The block ends the first run: service goes before the store it uses, and the store is
        // closed before the file is opened again.
        auto store = openIn(dir);
        StoredNotifications service(*store, desktop);
        service.Initialize(kChannels);
        // Added at 90, 30 and 60 minutes; the list read back must run 30, 60, 90.
        ASSERT_TRUE(service.Schedule(note("later", 90)));
        ASSERT_TRUE(service.Schedule(note("sooner", 30)));
        auto badged = note("badged", 60);
        badged.badge = 3;
        ASSERT_TRUE(service.Schedule(badged));
    }
    auto store = openIn(dir);
    auto read = StoredNotifications::ReadSchedule(*store);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(3u, read->size());
    // The whole note is compared, so the texts, group, icons and delivery time must come through
    // the encoding unchanged.
    EXPECT_EQ(note("sooner", 30), (*read)[0]);
    EXPECT_EQ(3, (*read)[1].badge);
    EXPECT_EQ(note("later", 90), (*read)[2]);
    // The next run finds it too, until it is cancelled.
    StoredNotifications next(*store, desktop);
    // Initialize has not been called on this one: the stored schedule is loaded on construction,
    // and cancelling works without channels too.
    EXPECT_EQ(3u, next.scheduled().size());
    next.CancelAllScheduled();
    // Cancelling removes the key instead of storing an empty list. A missing key then reads as an
    // empty schedule, not as an unreadable one.
    EXPECT_FALSE(store->has(StoredNotifications::kScheduleKey));
    EXPECT_TRUE(StoredNotifications::ReadSchedule(*store)->empty());
}

TEST(StoredNotifications, ADueOneIsShownOnceAndDismissedOnReturn) {
    test::TempDir dir;
    auto store = openIn(dir);
    ShownList desktop;
    StoredNotifications service(*store, desktop);
    std::vector<std::optional<Instant>> dues;
    // Each report is kept, so dues.back() is the latest next due time, or nullopt when nothing is
    // left.
    service.SetNextDueHook([&](std::optional<Instant> due) { dues.push_back(due); });
    service.Initialize(kChannels);
    service.Schedule(note("a", 10));
    service.Schedule(note("b", 20));
    service.Schedule(note("c", 30));
    // With 10, 20 and 30 minutes pending, the hook's last word is the earliest.
    EXPECT_EQ(kStart + minutes{10}, dues.back());

    service.DeliverDue(kStart + minutes{9});
    EXPECT_TRUE(desktop.shown.empty());
    // The limit is inclusive: b, due at exactly 20 minutes, is shown along with a, which leaves c
    // at 30 as the next due.
    service.DeliverDue(kStart + minutes{20});
    EXPECT_EQ((std::vector<std::string>{"Timber Tubes: a", "Timber Tubes: b"}), desktop.shown);
    EXPECT_EQ(kStart + minutes{30}, dues.back());
    // An earlier time than the last call: c is still ahead, and a and b are not shown again.
    service.DeliverDue(kStart + minutes{25});
    EXPECT_EQ(2u, desktop.shown.size());
    // What was shown is off the stored schedule as well.
    EXPECT_EQ(1u, StoredNotifications::ReadSchedule(*store)->size());

    service.DismissAllShown();
    EXPECT_EQ((std::vector<std::uint32_t>{40, 41}), desktop.closed);
    // The ids were forgotten by the first dismissal, so nothing is closed twice.
    service.DismissAllShown();
    EXPECT_EQ(2u, desktop.closed.size());
    service.CancelAllScheduled();
    EXPECT_EQ(std::nullopt, dues.back());
}

TEST(StoredNotifications, NothingIsTakenBeforeTheChannelIsSetUp) {
    test::TempDir dir;
    auto store = openIn(dir);
    ShownList desktop;
    StoredNotifications service(*store, desktop);
    EXPECT_FALSE(service.Schedule(note("early", 10)));
    service.Initialize(kChannels);
    auto stray = note("stray", 10);
    // A group that matches no channel is refused even after Initialize.
    stray.group = "Offer";
    EXPECT_FALSE(service.Schedule(stray));
    // Neither refusal wrote anything, and setting up the channels alone doesn't create the key
    // either.
    EXPECT_FALSE(store->has(StoredNotifications::kScheduleKey));
}

TEST(StoredNotifications, AnUnreadableScheduleCountsAsEmpty) {
    struct Case {
        const char* stored;
        bool readable;
        std::size_t kept;
    };
    const std::string good = StoredNotifications::EncodeSchedule({note("good", 5)});
    // Strips the brackets from the encoded list and wraps its one good entry together with three
    // bad ones: no delivery, a delivery that is a word, and a bare number.
    const std::string mixed = "[" + good.substr(1, good.size() - 2) +
                              R"(,{"title":"no date","body":"b","group":"Reminder"},)" +
                              R"({"title":"t","body":"b","group":"Reminder","delivery":"soon"},7])";
    // Text that isn't JSON, or is JSON but not a list, makes the whole schedule unreadable. In a
    // list, bad entries are dropped one by one, so the last case keeps 1 of 4.
    for (const Case& c : {Case{"not json", false, 0}, Case{R"({"title":"x"})", false, 0},
                          Case{mixed.c_str(), true, 1}}) {
        SCOPED_TRACE(c.stored);
        test::TempDir dir;
        auto store = openIn(dir);
        store->setText(StoredNotifications::kScheduleKey, c.stored);
        EXPECT_EQ(c.readable, StoredNotifications::ReadSchedule(*store).has_value());
        ShownList desktop;
        // A service over an unreadable schedule starts empty instead of failing.
        StoredNotifications service(*store, desktop);
        EXPECT_EQ(c.kept, service.scheduled().size());
    }
}

}  // namespace
}  // namespace tt::platform
