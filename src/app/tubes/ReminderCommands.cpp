// tubes reminders: what the game has scheduled to remind the player, as the desktop keeps it.
//   reminders [--data-dir DIR]   {"reminders":[{"delivery":"2024-03-05T19:00:00","title":..,
//                                "body":..,"group":..,"smallIcon":..,"largeIcon":..},...]},
//                                earliest first, times on the local clock (the zone of TZ);
//                                exit 1 when the stored schedule is unreadable
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/tubes/Commands.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/notify/StoredNotifications.h"
#include "platform/foundation/store/DataDir.h"
#include "platform/foundation/store/SqliteStore.h"

namespace tt::tubes {

namespace {

struct ReminderOptions {
    std::optional<std::string> dataDir;
};

void runReminders(const ReminderOptions& options) {
    std::optional<std::filesystem::path> dir = platform::dataDirPath(options.dataDir);
    if (!dir) throw Failure{"no save folder: give --data-dir or set TIMBERTUBES_DATA_DIR"};
    const std::filesystem::path file = *dir / platform::kStoreFileName;
    nlohmann::json list = nlohmann::json::array();
    // No saves yet: nothing scheduled, and no store made by looking.
    if (std::filesystem::exists(file)) {
        std::string why;
        std::unique_ptr<platform::SqliteStore> store = platform::SqliteStore::open(file, &why);
        if (!store) throw Failure{why};
        auto scheduled = platform::StoredNotifications::ReadSchedule(*store);
        if (!scheduled)
            throw Failure{std::string(platform::StoredNotifications::kScheduleKey) +
                          " is not a notification list"};
        for (const platform::LocalNotification& n : *scheduled) {
            nlohmann::json entry{{"delivery", platform::FormatLocal(platform::ToLocal(n.deliveryTime))},
                                 {"title", n.title},
                                 {"body", n.body},
                                 {"group", n.group},
                                 {"smallIcon", n.smallIcon},
                                 {"largeIcon", n.largeIcon}};
            if (n.badge) entry["badge"] = *n.badge;
            list.push_back(std::move(entry));
        }
    }
    std::cout << platform::dumpJson(nlohmann::json{{"reminders", list}}) << '\n';
}

}  // namespace

void addReminderCommands(CLI::App& app) {
    auto options = std::make_shared<ReminderOptions>();
    CLI::App* command =
        app.add_subcommand("reminders", "Print the scheduled reminders as JSON, earliest first");
    command->add_option("--data-dir", options->dataDir, "Folder of the saves (default: as the game)")
        ->check(app::nonEmptyFolder());
    command->callback([options] { runReminders(*options); });
}

}  // namespace tt::tubes
