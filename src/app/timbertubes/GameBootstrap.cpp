#include "app/timbertubes/GameBootstrap.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include "ads/AdHooks.h"
#include "app/timbertubes/AutoplayBudget.h"
#include "app/timbertubes/GameServices.h"
#include "app/timbertubes/GameWiring.h"
#include "device/audio/AudioManager.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "localisation/LocalizeManager.h"
#include "modes/CampaignMode.h"
#include "modes/LevelTextSource.h"
#include "modes/LevelUnlock.h"
#include "modes/ModeTable.h"
#include "modes/VictoryFlow.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/foundation/links/LinkOpener.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/net/Reachability.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/CheckedStore.h"
#include "play/PlayAnalytics.h"
#include "play/view/GameSession.h"
#include "ui/AutoplayScreens.h"
#include "ui/GameScreens.h"
#include "ui/GameplayPanel.h"
#include "ui/UiText.h"

namespace tt::app {

int runCampaign(platform::Application& app, platform::KeyValueStore& saves,
                const CampaignRunOptions& options) {
    // Every part of the game saves through this: a failed save is tried again, and one that
    // still fails is told to the player (below, once a frame).
    platform::CheckedStore store(saves);
    const platform::Resources resources = platform::Resources::locate();
    // After the store, before anything that makes a sound: the player's volumes apply from the
    // first clip on.
    device::AudioManager audio(store, app.audio(), resources);
    audio.PlayMusicMain();
    play::GameSession session(app.scene(), app.target(), resources, store, &app.audio());
    // Every text on screen comes from the language tables, the level sign's too.
    localisation::LocalizeManager localize(store, resources);
    session.SetTexts([&localize](std::string_view key, std::string_view argument) {
        return localisation::formatText(localize.LocalizeByKey(key), argument);
    });
    session.sounds().UseAudioManager(&audio);
    // A completed tube buzzes the phone while the player leaves vibration on (recorded here).
    session.board().vibrate = [&audio] { audio.Vibrate(); };
    // The board keeps out of the display's cut-outs too (the screens add what they cover).
    platform::Scene& scene = app.scene();
    session.board().SetInsetSource(&scene, [&scene] {
        const platform::ScreenInfo& screen = scene.screen();
        const platform::Rect safe = screen.safeArea;
        return play::ScreenInsets{.top = static_cast<float>(screen.height) - safe.max().y,
                                  .bottom = safe.y,
                                  .left = safe.x,
                                  .right = static_cast<float>(screen.width) - safe.max().x};
    });
    // The studio services (SDK, tracking, analytics) start on the first frame.
    auto studio = WireServices(app, store, options.dataDir);
    play::PlayAnalytics& analytics = studio->analytics();
    modes::LevelUnlock unlock(store);
    modes::ResourceLevelTexts texts(resources);
    // Every victory counts for the autoplay; the screens take the flow over once they exist.
    modes::VictoryFlowRelay victory;
    victory.SetOnVictory([&session] { session.NoteWin(); });
    economy::DataManager data(store, studio->loadConfigSuccess());
    studio->setDataManager(data);
    data.setResourceLog(studio->resourceLog());
    modes::ModeTable table(session.manager(), unlock, analytics);
    table.Register(modes::Mode::Campaign, [&]() -> std::unique_ptr<modes::GameMode> {
        modes::CampaignHooks hooks;
        hooks.resetRestartCount = [&data] { data.numberRestartCache = 0; };
        return std::make_unique<modes::CampaignMode>(analytics, store, unlock, texts, victory,
                                                     std::move(hooks));
    });
    // The data manager's run-time values follow the level in play.
    // A tutorial replay keeps its flag over restarts; any other set-up clears it, level 1
    // started again from the map included.
    bool restarting = false;
    session.manager().SetHooks(play::PlayHooks{
        [&data, &restarting] {
            if (!restarting) data.isWatchTutorial = false;
            restarting = false;
        },
        [&data, &restarting] {
            ++data.numberRestartCache;
            restarting = true;
        },
    });
    table.SetPlayLastLevelUnlockHook([&data](bool last) { data.isPlayLastLevelUnlock = last; });
    data.setCurrentModeLevel([&table] { return table.GetCurrentLevel(); });
    session.manager().SetRules(&table.GetCurrentMode());
    studio->setCurrentModeName(
        [&] { return std::string(core::nameOf(table.GetCurrentMode().GetMode())); });
    studio->setLevelUnlock([&] { return unlock.get(); });

    bool quitting = false;
    int code = 0;
    // The level sign follows the level by itself; kept for the callers below.
    auto showLevel = [&] {
        session.hud().SetTitle(
            session.hud().TextFor("level_x", std::to_string(table.GetCurrentLevel())));
    };
    // Neither the level's file nor its fallback can be played (both logged): back to the home
    // screen with a notice rather than an empty board.
    std::function<void()> levelUnavailable = [] {};
    auto started = [&](bool built) {
        if (!built) levelUnavailable();
    };
    session.shortcuts().SetSkipAction([&] { table.SkipLevel(); });
    session.shortcuts().SetRestartAction([&] { session.manager().Restart(); });

    // The screens over the board: the gameplay screen with the power-ups and coins, its pop-ups,
    // and the home screen (or level 1 for a new player) on the first frame.
    // Caps follow the tube-tops switch of the settings screen.
    session.board().SetShowTops(data.showTops() != 0.0f);
    auto showTopsChanged = data.eventChangeShowTop.Subscribe(
        [&] { session.board().SetShowTops(data.showTops() != 0.0f); });
    economy::DataCoinManager wallet(store);
    wallet.setResourceLog(studio->resourceLog());
    ui::LocalizeBridge localizedTexts(localize);
    ui::ScreenServices services;
    services.store = &store;
    services.audio = &audio;
    services.data = &data;
    services.wallet = &wallet;
    services.play = &session.manager();
    services.currentMode = [&] { return table.GetCurrentMode().GetMode(); };
    services.currentLevel = [&] { return table.GetCurrentLevel(); };
    services.levelUnlock = [&] { return unlock.get(); };
    services.playCampaignLevel = [&](int level) {
        started(table.PlayCampaignLevel(level));
        showLevel();
    };
    services.skipLevel = [&] { table.SkipLevel(); };
    // The device hooks: no ads until the mediation adapter exists; links open in the desktop's
    // browser, except in a headless run, which only records them.
    ads::NoInterstitials interstitials;
    ads::NoBanner banner;
    platform::Reachability network;
    platform::XdgLinkOpener browser;
    platform::RecordingLinkOpener recordedLinks;
    services.interstitial = &interstitials;
    services.banner = &banner;
    services.network = &network;
    services.links =
        app.options().headless ? static_cast<platform::LinkOpener*>(&recordedLinks) : &browser;
    platform::log().info("Network: {}", platform::nameOf(network.Current()));
    // Each feature wires its own services; the screens made below see them.
    GameWiring wiring{app,  store,  resources, session,  analytics, unlock, texts, table,
                      data, wallet, audio,     localize, services,  {},     {},    {}};
    wiring.victory = &victory;
    wiring.studio = studio.get();
    WireHome(wiring);
    WireVictory(wiring);
    WireRewardsSkins(wiring);
    WireDailySpin(wiring);
    WireChallenges(wiring);
    WireDevice(wiring);
    WireBeyond(wiring);
    WireAds(wiring);
    // The screens over the board; the autoplay too plays through them, as a player would.
    std::unique_ptr<ui::GameScreens> screens =
        ui::AttachGameScreens(app.scene(), &app.target().textures(), services);
    levelUnavailable = [&] {
        screens->ui->ActiveGameplayPanel(false);
        screens->ui->ActiveHomePanel(true);
        screens->ui->ShowNoti("level_unavailable");
    };
    for (auto& step : wiring.onScreens) step(*screens->ui);
    session.hud().SetVisible(false);  // the gameplay screen names the level itself
    if (screens->stock) session.shortcuts().SetStock(*screens->stock);
    // Keys press the screen's buttons, so they follow exactly the buttons' rules.
    session.shortcuts().SetButtons(screens->ui->GameplayPanelUI());
    if (options.startLevel > 0) {
        const bool built = table.StartAtLevel(options.startLevel);
        if (!built) platform::log().error("The campaign level could not be set up");
        showLevel();
        screens->ui->StartPlaying();
        started(built);
    }

    ui::AutoplayScreens* player = nullptr;
    if (options.autoplayLevels > 0) {
        player = &ui::AutoplayScreens::Attach(*screens->ui);
        // An ad's close button, once the ad lets it show.
        player->AddOverlayButton("AdService/ButtonClose");
        // The last win's victory is played through too: its screens, Next and the next board.
        session.SetAutoplay(options.autoplayLevels, [player, &quitting, &app] {
            player->QuitAfterVictory([&quitting, &app] {
                quitting = true;
                app.requestQuit();
            });
        });
    }
    AutoplayBudget budget;
    unsigned failedSaves = 0;
    bool toldFailing = false;
    auto tellSaves = [&] {
        if (store.failures() != failedSaves) {
            failedSaves = store.failures();
            toldFailing = true;
            platform::log().error("progress could not be saved; playing on");
            screens->ui->ShowNoti("save_failed");
        } else if (toldFailing && !store.failing()) {
            toldFailing = false;
            platform::log().info("saves work again");
        }
    };
    int runCode = app.run([&](platform::Application& running) {
        tellSaves();
        if (options.autoplayLevels == 0 || quitting) return;
        // Real time: a pop-up that holds the game still would stop the game's clock.
        if (budget.Overrun(running.scene().time().unscaledTime(), session.autoplayWins(),
                           session.manager())) {
            std::cerr << "timbertubes: autoplay did not win level " << table.GetCurrentLevel()
                      << " and play through its victory within its " << budget.allowed()
                      << " s (last tap: " << (player->taps() > 0 ? player->lastTap() : "none")
                      << ")\n";
            code = 1;
            running.requestQuit();
        }
    });
    if (options.autoplayLevels > 0) {
        std::cout << "autoplay: won " << session.autoplayWins() << " of " << options.autoplayLevels
                  << " levels, LEVEL_UNLOCK " << unlock.get() << std::endl;
        if (session.autoplayWins() < options.autoplayLevels) code = 1;
    }
    for (auto& step : wiring.onQuit) step();
    studio->quit();
    data.OnDisable();
    store.flush();
    return code != 0 ? code : runCode;
}

}  // namespace tt::app
