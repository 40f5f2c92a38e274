#pragma once

// Level play on the engine: the board scene, the level controller, the keyboard shortcuts and
// the autoplay, driven once per frame by a component on the scene. The app and the picture
// tests build one; the level rules (the game mode) and the store are borrowed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "play/AutoPlayer.h"
#include "play/GamePlayManager.h"
#include "play/GameplayScreen.h"
#include "play/PlayShortcuts.h"
#include "play/PlaySounds.h"
#include "play/PowerUpStock.h"
#include "play/view/GameBoard.h"
#include "play/view/LevelHud.h"
#include "sdk/game/DelayRoutines.h"

namespace tt::device {
class AudioManager;
}

namespace tt::platform {
class AudioSystem;
class RenderTarget;
class Resources;
}  // namespace tt::platform

namespace tt::play {

// The four level-play players; the pour clip is kept within the clips. Straight on the
// engine's audio until UseAudioManager hands them to the game's audio manager, which follows
// the player's sound switch.
class EngineSounds : public PlaySounds {
public:
    EngineSounds(platform::AudioSystem* audio, const platform::Resources& resources);
    // Borrowed; null goes back to the engine's audio.
    void UseAudioManager(device::AudioManager* manager) { audioManager = manager; }
    int PourClipCount() const override { return static_cast<int>(pour.size()); }
    void PlayPour(int clip) override;
    void StopPour() override {}
    void PlaySelect() override { play(select, "select"); }
    void PlayExtraTube() override { play(extraTube, "extraTube"); }
    void PlayUndo() override { play(undo, "undo"); }
    std::vector<std::string> played;  // names of the clips started, in order (tests and the log)

private:
    void play(const std::string& path, std::string_view clip, int variant = 0);
    platform::AudioSystem* audio;
    device::AudioManager* audioManager = nullptr;
    std::vector<std::string> pour;
    std::string select, extraTube, undo;
};

class GameSession;

// The gameplay screen's calls, shown on the HUD until the real screen lands.
class HudScreen : public GameplayScreen {
public:
    explicit HudScreen(LevelHud& hud) : hud(hud) {}
    void HideNoti() override { hud.HideBanner(); }
    void ShowNoti(const std::string& key) override { hud.SetTutorial(hud.TextFor(key)); }
    void ActiveIgnorUI(bool on) override { blocked = on; }
    void ActiveTutorial(const std::string& key) override {
        hud.SetTutorial(hud.TextFor(key));
    }
    void HideTutorial() override { hud.SetTutorial(""); }
    bool blocked = false;

private:
    LevelHud& hud;
};

// Runs the session inside the scene's frame: keys, touch releases, delayed calls, the
// controller's clock and the autoplay.
class GameSessionDriver : public platform::Component {
public:
    explicit GameSessionDriver(GameSession& session) : session(&session) {}

protected:
    void update() override;
    void lateUpdate() override;

private:
    GameSession* session;
};

class GameSession {
public:
    GameSession(platform::Scene& scene, platform::RenderTarget& target,
                const platform::Resources& resources, platform::KeyValueStore& store,
                platform::AudioSystem* audio, GameBoardOptions options = {});
    ~GameSession();

    GamePlayManager& manager() { return *controller; }
    GameBoard& board() { return *boardScene; }
    sdk::DelayRoutines& delays() { return delayed; }
    CountedPowerUpStock& stock() { return powerUps; }
    PlayShortcuts& shortcuts() { return *keys; }
    EngineSounds& sounds() { return *players; }
    LevelHud& hud() { return *overlay; }
    // The HUD's texts (the level sign follows at once).
    void SetTexts(HudTexts source);

    void SetRules(LevelRules& rules) { controller->SetRules(&rules); }
    // Plays levels by itself through the tap path: `levels` wins, then `done` (0 turns it off).
    void SetAutoplay(int levels, std::function<void()> done);
    int autoplayWins() const { return autoWins; }
    // Counts a win for the autoplay (the mode calls it when a level is won).
    void NoteWin();

    // One frame, from the driver.
    void Frame(float gameDelta, float realDelta, platform::Input& input);
    void EndOfFrame() { delayed.EndOfFrame(); }

private:
    platform::Scene& scene;
    sdk::DelayRoutines delayed;
    std::unique_ptr<GameBoard> boardScene;
    std::unique_ptr<EngineSounds> players;
    std::unique_ptr<LevelHud> overlay;
    std::unique_ptr<HudScreen> screen;
    std::unique_ptr<GamePlayManager> controller;
    CountedPowerUpStock powerUps{3};
    std::unique_ptr<PlayShortcuts> keys;
    std::unique_ptr<AutoPlayer> autoplayer;
    int shownLevel = -1;  // the level named on the sign
    int autoTarget = 0;
    int autoWins = 0;
    std::function<void()> autoDone;
    platform::NodeHandle driverNode;
};

}  // namespace tt::play
