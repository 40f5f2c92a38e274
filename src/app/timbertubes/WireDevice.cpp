// Start-up wiring of the device services: the reminders while the game is away, the quit
// action, the clipboard and the test tools of listed developer devices.
#include <chrono>
#include <memory>

#include "analytics/DeviceCheat.h"
#include "core/LevelNumber.h"
#include "device/screen/CanvasScaleMatch.h"
#include "device/utils/ExitManager.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "modes/ChallengeData.h"
#include "modes/LevelUnlock.h"
#include "platform/engine/app/Clipboard.h"
#include "play/view/GameBoard.h"
#include "play/view/GameSession.h"
#include "sdk/TesselDeviceInfoUtils.h"
#include "ui/CheatGame.h"
#include "ui/UIManager.h"

#include "app/timbertubes/GameWiring.h"
#include "device/notify/MobileNotificationManager.h"
#include "device/notify/NotificationHost.h"
#include "localisation/LocalizeKey.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/notify/FreedesktopNotifier.h"
#include "platform/foundation/notify/StoredNotifications.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "platform/foundation/time/WakeTimer.h"

namespace tt::app {

namespace {

// Times of day of the reminders, "HH:MM[,HH:MM...]".
constexpr std::string_view kNotificationTimesKey = "NOTIFICATION_TIMES";
// Must stay a valid HH:MM list: notificationTimes dereferences the parse of this text without a
// check when the stored one fails.
constexpr std::string_view kDefaultNotificationTimes = "19:00";
constexpr std::string_view kChannelTitleKey = "NOTIFICATION_CHANNEL_TITLE";

// Reads the stored times once, at wiring. A text that does not parse is logged and replaced as a
// whole by the default, so no part of a bad list is used.
std::vector<device::NotificationTime> notificationTimes(const platform::KeyValueStore& store) {
    const std::string text = store.getText(kNotificationTimesKey, kDefaultNotificationTimes);
    if (auto times = device::ParseNotificationTimes(text)) return *times;
    platform::log().warn("{} \"{}\" is not a list of HH:MM; using {}", kNotificationTimesKey,
                         text, kDefaultNotificationTimes);
    return *device::ParseNotificationTimes(kDefaultNotificationTimes);
}

// Builds the reminder chain from the bottom up: a notifier that shows a reminder, the stored
// service that uses it, the timer that wakes the loop for the next due one, and the manager that
// holds times and messages. Times, title and messages are set before the manager is handed to its
// scene component.
void wireReminders(GameWiring& wiring) {
    // A headless run gets the logging notifier, so it does not reach for the desktop's
    // notification service. The cast gives both arms of the conditional one common type.
    platform::DesktopNotifier& notifier =
        wiring.app.options().headless
            ? static_cast<platform::DesktopNotifier&>(wiring.Keep<platform::LoggingNotifier>())
            : wiring.Keep<platform::FreedesktopNotifier>();
    auto& service = wiring.Keep<platform::StoredNotifications>(wiring.store, notifier);
    // A due reminder wakes a loop that sleeps while the window is minimised.
    auto& timer = wiring.Keep<platform::WakeTimer>([] { platform::Application::wake(); });
    // Keeps one timer in step with the next due reminder; no due time disarms it. The wait is
    // clamped at zero, so an overdue reminder wakes the loop at once instead of arming with a
    // negative delay. At 18:59:30 a reminder due at 19:00 arms 30 seconds; one due at 18:00 arms
    // 0.
    service.SetNextDueHook([&timer](std::optional<platform::Instant> due) {
        if (!due) {
            timer.disarm();
            return;
        }
        const auto wait = std::max(platform::Ticks{0}, *due - platform::WallClock::Now());
        timer.armIn(std::chrono::duration_cast<platform::WakeTimer::Clock::duration>(wait));
    });

    localisation::LocalizeManager& localize = wiring.localize;
    // Shared ownership: the wiring's kept list and the scene component each hold the manager,
    // while the quit handler holds only a weak pointer. The lookup asks the localiser at each
    // call, so it follows the localiser's current state.
    auto manager = std::make_shared<device::MobileNotificationManager>(
        service, [&localize](std::string_view key) { return localize.LocalizeByKey(key); });
    wiring.kept.push_back(manager);
    manager->notificationTimes = notificationTimes(wiring.store);
    manager->channelTitle = wiring.store.getText(kChannelTitleKey, "Timber Tubes");
    using localisation::LocalizeKeyName;
    // Title and body pairs are stored as key names, not as finished text; the lookup passed to the
    // manager above turns a key into words.
    manager->notificationMessages = {
        {std::string(LocalizeKeyName("reminder_title_0")),
         std::string(LocalizeKeyName("reminder_body_0"))},
        {std::string(LocalizeKeyName("reminder_title_1")),
         std::string(LocalizeKeyName("reminder_body_1"))},
        {std::string(LocalizeKeyName("reminder_title_2")),
         std::string(LocalizeKeyName("reminder_body_2"))},
    };
    platform::Node& host = wiring.app.scene().createNode("MobileNotificationManager");
    host.addComponent<device::NotificationHost>(manager);
    // The scene's own quit comes after the store is gone: the game's quit is handed on here.
    wiring.onQuit.push_back([weak = std::weak_ptr(manager)] {
        // If the manager is already gone, the lock yields null and quitting does nothing here.
        if (auto live = weak.lock()) live->OnQuit();
    });
}

// Fills a table of callbacks that the test tools screen calls. They capture references to the
// wiring's members and to the exit manager, so these must outlive the screens.
void wireCheatTools(GameWiring& wiring, device::ExitManager& exit) {
    // Headless runs record copied text instead of going through SDL's clipboard.
    platform::Clipboard& clipboard =
        wiring.app.options().headless
            ? static_cast<platform::Clipboard&>(wiring.Keep<platform::RecordingClipboard>())
            : wiring.Keep<platform::SdlClipboard>();
    auto& cheats = wiring.Keep<ui::CheatServices>();
    platform::KeyValueStore& store = wiring.store;
    // Whole ids only: an empty id or a list that merely contains the id lists nothing.
    cheats.listed = [&store] {
        // The list is read from the store at each call, so a list that changes during the run
        // counts from the next check.
        return analytics::DeviceCheatListed(store.getText(analytics::kDeviceCheatKey),
                                            sdk::TesselDeviceInfoUtils::GetDeviceId());
    };
    cheats.deviceId = [] { return sdk::TesselDeviceInfoUtils::GetDeviceId(); };
    cheats.maxLevel = core::kMaxLevelNumber;
    cheats.setLevelUnlock = [&unlock = wiring.unlock](int level) { unlock.set(level); };
    // A colour hides the background node and paints the camera's clear colour instead. No colour
    // brings the background back and leaves the camera's colour as it was last set.
    cheats.boardColour = [&board = wiring.session.board()](std::optional<platform::Colour> c) {
        board.background().node().setActive(!c);
        if (c) board.camera().setBackground(*c);
    };
    // Coins come first, so they are credited even when no catalogue is provided. The catalogue is
    // looked up at the tap, which lets the rewards wiring run after this step. The same ids, 0 to
    // 99, are then claimed for skins and for themes, with a flush after each claim.
    cheats.cheatAll = [&wallet = wiring.wallet, &services = wiring.services, &store] {
        wallet.COIN_IN_GAME(100000);
        economy::Skin_Theme_Data* catalogue = services.Find<economy::Skin_Theme_Data>();
        if (!catalogue) return;
        for (int id = 0; id < 100; ++id) {
            catalogue->ClaimSkinTube(id, true);
            store.flush();
            catalogue->ClaimThemeByID(id, true);
            store.flush();
        }
    };
    cheats.copyText = [&clipboard](const std::string& text) { return clipboard.SetText(text); };
    cheats.faceChestProgress = [&data = wiring.data] { data.FaceChestProgress(); };
    cheats.faceCardProgress = [&data = wiring.data] { data.FaceCardProgress(); };
    // Adds five of each of the four listed power-ups per call, 20 in all, booked under the in-shop
    // source.
    cheats.addPowerUps = [&data = wiring.data] {
        for (play::TypeBuff buff : {play::TypeBuff::Undo, play::TypeBuff::Hint,
                                    play::TypeBuff::Drain, play::TypeBuff::AddTube})
            data.AddBuff(buff, 5, core::EarnSourceFrom::InShop);
    };
    cheats.quit = [&exit] { exit.OnExitClicked(); };
    // Unlike the skin catalogue, this is looked up now and not at the tap: the challenge wiring
    // must already have provided its data, or both callbacks stay unset.
    if (auto* challenges = wiring.services.Find<modes::ChallengeData>()) {
        cheats.resetLevelPlay = [challenges] { challenges->ResetLevelPlay(); };
        cheats.fakeLevelPlay = [challenges] { challenges->FakeLevelPlay(); };
    }
    wiring.services.Provide<ui::CheatServices>(&cheats);
    wiring.onScreens.push_back([](ui::UIManager& ui) {
        // Always there; what it shows depends on the device list.
        if (platform::Component* tools = ui.GetPanel("CheatGame")) tools->node().setActive(true);
    });
}

}  // namespace

// The exit manager has to exist before the cheat tools are wired, because their quit action keeps
// a reference to it.
void WireDevice(GameWiring& wiring) {
    wireReminders(wiring);
    // Up to a 16:9 phone the screens blend width and height; taller phones match the width,
    // so nothing of a 720-unit-wide screen falls off their sides.
    wiring.onScreens.push_back([](ui::UIManager& ui) {
        // Skipped when the root has no canvas, since the scale component needs one to act on. A
        // 720x1280 screen has a height to width ratio of 1.78, exactly the 16:9 bound.
        if (auto* canvas = ui.root().getComponent<platform::Canvas>())
            ui.root().addComponent<device::CanvasScaleMatch>(*canvas, platform::Vec2{0.5f, 0.0f},
                                                             platform::Vec2{16.0f / 9.0f, 2.2f});
    });
    // Quitting goes through the application's own quit request, so the loop ends normally and main
    // still saves the window place and flushes the store.
    auto& exit = wiring.Keep<device::ExitManager>([&app = wiring.app] { app.requestQuit(); });
    wiring.services.Provide<device::ExitManager>(&exit);
    wireCheatTools(wiring, exit);
}

}  // namespace tt::app
