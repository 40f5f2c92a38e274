// The desktop notifier against a real D-Bus: a private bus daemon and a notification service
// on it (ours, made with sd-bus), as a desktop's would answer.

#include "platform/foundation/notify/FreedesktopNotifier.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

namespace tt::platform {
namespace {

// A session bus of the test's own; gone with the test.
class PrivateBus {
public:
    // The daemon is asked for its address and then its pid, one line each, and they are read back
    // in that order. `--fork` lets the started command end while the bus keeps running, so pclose
    // returns. A failure leaves address empty, which the tests check before going on.
    PrivateBus() {
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (out == nullptr) return;
        char line[512] = {};
        if (std::fgets(line, sizeof line, out)) address = trimmed(line);
        if (std::fgets(line, sizeof line, out)) pid = std::atoi(line);
        pclose(out);
    }
    ~PrivateBus() {
        // pid stays 0 when no daemon started, and kill with 0 would signal the test's own process
        // group.
        if (pid > 0) kill(pid, SIGTERM);
    }
    std::string address;
    int pid = 0;

private:
    // fgets keeps the line end, which would otherwise become part of the bus address.
    static std::string trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

// Written by the handlers on the service's thread and read by the test's thread, so the lists and
// next are used under lock.
struct Received {
    std::mutex lock;
    std::vector<std::string> shown;  // "app|icon|summary|body"
    std::vector<std::uint32_t> closed;
    std::uint32_t next = 7;
};

// Reads the first five of the eight arguments in the declared signature and leaves the actions,
// hints and timeout unread. The strings belong to the message, so they are copied into shown.
int onNotify(sd_bus_message* m, void* data, sd_bus_error*) {
    auto& got = *static_cast<Received*>(data);
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    std::uint32_t replaces = 0;
    int r = sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body);
    // A negative result makes sd-bus answer the caller with an error instead of an id.
    if (r < 0) return r;
    std::uint32_t id = 0;
    {
        std::lock_guard guard(got.lock);
        got.shown.push_back(std::string(app) + "|" + icon + "|" + summary + "|" + body);
        // Taken under the same lock as the entry, so shown[0] goes with id 7 and shown[1] with id
        // 8.
        id = got.next++;
    }
    return sd_bus_reply_method_return(m, "u", id);
}

int onClose(sd_bus_message* m, void* data, sd_bus_error*) {
    auto& got = *static_cast<Received*>(data);
    std::uint32_t id = 0;
    int r = sd_bus_message_read(m, "u", &id);
    if (r < 0) return r;
    {
        std::lock_guard guard(got.lock);
        got.closed.push_back(id);
    }
    return sd_bus_reply_method_return(m, "");
}

const sd_bus_vtable kNotifications[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", onNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("CloseNotification", "u", "", onClose, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

// The notification service, answering on its own thread.
class NotificationService {
public:
    // Returns once the worker has either claimed the name or failed. state lives on this stack and
    // the worker holds a reference to it, so the worker must not touch it after its one store.
    explicit NotificationService(const std::string& address) {
        std::atomic<int> state{0};
        worker = std::thread([this, address, &state] {
            sd_bus* bus = nullptr;
            sd_bus_slot* slot = nullptr;
            // The chain stops at the first failure. The name comes last, so a client that finds
            // the service also finds its object.
            bool ok = sd_bus_new(&bus) >= 0 && sd_bus_set_address(bus, address.c_str()) >= 0 &&
                      sd_bus_set_bus_client(bus, 1) >= 0 && sd_bus_start(bus) >= 0 &&
                      sd_bus_add_object_vtable(bus, &slot, "/org/freedesktop/Notifications",
                                               "org.freedesktop.Notifications", kNotifications,
                                               &received) >= 0 &&
                      sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) >= 0;
            state = ok ? 1 : 2;
            while (ok && !stopping) {
                int r = sd_bus_process(bus, nullptr);
                if (r < 0) break;
                // Nothing was pending, so sleep, but for 50,000 µs at most: that bounds how long
                // the destructor waits for the loop to notice stopping.
                if (r == 0) sd_bus_wait(bus, 50'000);
            }
            sd_bus_slot_unref(slot);
            if (bus != nullptr) sd_bus_flush_close_unref(bus);
        });
        while (state == 0) std::this_thread::yield();
        ready = state == 1;
    }
    ~NotificationService() {
        // Must come before join, since the loop ends on this flag or on a bus error.
        stopping = true;
        worker.join();
    }
    bool ready = false;
    Received received;

private:
    std::atomic<bool> stopping{false};
    std::thread worker;
};

LocalNotification reminder() {
    LocalNotification n;
    n.title = "Your tubes are waiting";
    n.body = "Come back and sort a few colours today.";
    n.group = "Reminder";
    n.largeIcon = "icon_1";
    return n;
}

const NotificationChannel kChannel{"Reminder", "Timber Tubes", "Timber Tubes notifications"};

TEST(FreedesktopNotifier, ShowsAndClosesThroughTheDesktopsService) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.empty()) << "dbus-daemon did not start";
    // Declared after bus and therefore destroyed first, so the worker leaves the bus before the
    // daemon is killed.
    NotificationService service(bus.address);
    ASSERT_TRUE(service.ready);
    FreedesktopNotifier notifier(bus.address);
    const auto first = notifier.Show(kChannel, reminder());
    const auto second = notifier.Show(kChannel, reminder());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(7u, *first);
    EXPECT_EQ(8u, *second);
    // closed is read straight afterwards with no wait, so this counts on the service having
    // handled the call by the time Close returns.
    notifier.Close(*first);
    std::lock_guard guard(service.received.lock);
    ASSERT_EQ(2u, service.received.shown.size());
    // The application name sent is the channel's title, not its id, and the icon is the large one.
    EXPECT_EQ("Timber Tubes|icon_1|Your tubes are waiting|Come back and sort a few colours today.",
              service.received.shown[0]);
    EXPECT_EQ(std::vector<std::uint32_t>{7}, service.received.closed);
}

// No service on the bus, or no bus at all: nothing is shown and nothing hangs.
TEST(FreedesktopNotifier, WithoutAServiceNothingIsShown) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.empty()) << "dbus-daemon did not start";
    // The bus runs here, but nobody owns the notification name on it.
    FreedesktopNotifier alone(bus.address);
    EXPECT_FALSE(alone.Show(kChannel, reminder()).has_value());
    // An id that was never handed out; the call just has to return.
    alone.Close(3);
    FreedesktopNotifier nowhere(std::string("unix:path=/nonexistent/timbertubes-bus"));
    EXPECT_FALSE(nowhere.Show(kChannel, reminder()).has_value());
}

}  // namespace
}  // namespace tt::platform
