/*
 * Sends notifications as D-Bus method calls over one connection, opened when first needed and kept
 * until destruction. Showing and closing both go through the same connect step, and a failure ends
 * as a log line. The class has no lock, and an sd-bus connection must not be used by two threads
 * at once.
 */
#include "platform/foundation/notify/FreedesktopNotifier.h"

#include <cstring>

#include <systemd/sd-bus.h>

#include "platform/foundation/log/Log.h"

namespace tt::platform {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// A service that does not answer must not hold the game for long.
constexpr std::uint64_t kCallTimeoutUs = 2'000'000;

// sd-bus returns negative errno values, hence the minus sign. The message from the bus is
// preferred when there is one.
std::string errorText(int code, const sd_bus_error& error) {
    if (error.message != nullptr) return error.message;
    return std::strerror(-code);
}

}  // namespace

FreedesktopNotifier::FreedesktopNotifier(std::optional<std::string> busAddress)
    : address(std::move(busAddress)) {}

FreedesktopNotifier::~FreedesktopNotifier() {
    // Sends what is still queued before closing.
    if (bus != nullptr) sd_bus_flush_close_unref(bus);
}

// Leaves bus either ready for use or null, so a failed attempt is repeated on the next call.
bool FreedesktopNotifier::connect() {
    if (bus != nullptr) return true;
    int code = 0;
    if (address) {
        code = sd_bus_new(&bus);
        if (code >= 0) code = sd_bus_set_address(bus, address->c_str());
        // Makes sd-bus greet the bus daemon on start; without that the daemon would not accept
        // calls. It must be set before the start.
        if (code >= 0) code = sd_bus_set_bus_client(bus, 1);
        if (code >= 0) code = sd_bus_start(bus);
    } else {
        code = sd_bus_open_user(&bus);
    }
    if (code < 0) {
        log().warn("No desktop notifications: the session bus cannot be reached ({})",
                   std::strerror(-code));
        // A failed step can leave a half-made connection, which the test at the top would take for
        // a working one.
        if (bus != nullptr) bus = sd_bus_unref(bus);
        return false;
    }
    sd_bus_set_method_call_timeout(bus, kCallTimeoutUs);
    return true;
}

// The values after the signature must match it one by one: 0u replaces no earlier notification, 0
// is an empty action list, 1 announces one hint (category, a string variant), and -1 leaves the
// display time to the desktop.
std::optional<std::uint32_t> FreedesktopNotifier::Show(const NotificationChannel& channel,
                                                       const LocalNotification& notification) {
    if (!connect()) return std::nullopt;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    const int code = sd_bus_call_method(
        bus, kService, kPath, kInterface, "Notify", &error, &reply, "susssasa{sv}i",
        channel.title.c_str(), 0u, notification.largeIcon.c_str(), notification.title.c_str(),
        notification.body.c_str(), 0, 1, "category", "s", "im.received", -1);
    std::optional<std::uint32_t> id;
    if (code < 0) {
        log().warn("The desktop did not show the notification: {}", errorText(code, error));
    } else {
        // The reply carries the id the desktop chose, which Close needs later. If it cannot be
        // read, the result is empty although the notification may be showing.
        std::uint32_t given = 0;
        if (sd_bus_message_read(reply, "u", &given) >= 0) id = given;
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return id;
}

void FreedesktopNotifier::Close(std::uint32_t id) {
    if (!connect()) return;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    const int code = sd_bus_call_method(bus, kService, kPath, kInterface, "CloseNotification",
                                        &error, nullptr, "u", id);
    // Logged only as info, since a notification may already be gone by the time it is closed.
    if (code < 0) log().info("Notification {} not closed: {}", id, errorText(code, error));
    sd_bus_error_free(&error);
}

}  // namespace tt::platform
