/*
 * Runs level play frame by frame: input goes to the level controller, delayed calls and the
 * controller's clock advance, the level sign is brought up to date, then the autoplay takes its
 * step. The driver component calls Frame from its update and EndOfFrame from its late update. The
 * sound half turns a JSON list into file paths once, at construction; a sound that did not resolve
 * keeps an empty path and stays silent.
 */
#include "play/view/GameSession.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "device/audio/AudioManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::play {

// ---- sounds -----------------------------------------------------------------------------

EngineSounds::EngineSounds(platform::AudioSystem* audio, const platform::Resources& resources)
    : audio(audio) {
    auto list = resources.file(platform::ResourcePath("Sound/sounds"), ".json");
    if (!list) {
        platform::log().warn("Sound/sounds: missing, level play is silent");
        return;
    }
    std::ifstream in(*list);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: broken or empty text gives a discarded value, which
    // is not an object and so ends in the branch below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        platform::log().error("{}: not a sound list, level play is silent", list->string());
        return;
    }
    // Drops the name up to its first slash and looks the rest up under Sound, so "a/b/c" asks for
    // Sound/b/c. A name with no slash, of another type or without a file gives an empty string.
    auto resolve = [&](const nlohmann::json& name) -> std::string {
        if (!name.is_string()) return {};
        std::string value = name.get<std::string>();
        auto slash = value.find('/');
        if (slash == std::string::npos) return {};
        auto path = platform::ResourcePath("Sound").child(value.substr(slash + 1));
        if (!path) return {};
        auto file = resources.sound(*path);
        return file ? file->string() : std::string{};
    };
    if (doc.contains("pour") && doc["pour"].is_array())
        for (const auto& clip : doc["pour"])
            if (std::string file = resolve(clip); !file.empty()) pour.push_back(file);
    select = doc.contains("select") ? resolve(doc["select"]) : "";
    extraTube = doc.contains("extraTube") ? resolve(doc["extraTube"]) : "";
    undo = doc.contains("undo") ? resolve(doc["undo"]) : "";
}

// With a manager, `played` gets the file's stem only when the manager reports success; straight on
// the engine it is noted even when there is no audio system.
void EngineSounds::play(const std::string& path, std::string_view clip, int variant) {
    if (path.empty()) return;
    if (audioManager) {
        if (audioManager->PlaySoundEffect(clip, variant))
            played.push_back(std::filesystem::path(path).stem().string());
        return;
    }
    played.push_back(std::filesystem::path(path).stem().string());
    if (audio) audio->playSound(path);
}

// The empty check must come first, as the clamp needs an upper bound of at least 0. With three
// clips, 5 becomes 2 and -1 becomes 0.
void EngineSounds::PlayPour(int clip) {
    if (pour.empty()) return;
    // Longer pours than there are clips use the longest clip.
    clip = std::clamp(clip, 0, static_cast<int>(pour.size()) - 1);
    play(pour[static_cast<std::size_t>(clip)], "pour", clip);
}

// ---- session ----------------------------------------------------------------------------

GameSession::GameSession(platform::Scene& scene, platform::RenderTarget& target,
                         const platform::Resources& resources, platform::KeyValueStore& store,
                         platform::AudioSystem* audio, GameBoardOptions options)
    : scene(scene),
      boardScene(std::make_unique<GameBoard>(scene, target, resources, options)),
      players(std::make_unique<EngineSounds>(audio, resources)),
      controller(std::make_unique<GamePlayManager>(store, delayed, *boardScene)) {
    controller->SetSounds(players.get());
    // Made after the controller but declared before it in the class, so the HUD and screen are
    // destroyed later than the controller that points at the screen.
    overlay = std::make_unique<LevelHud>(scene, target);
    screen = std::make_unique<HudScreen>(*overlay);
    controller->SetScreen(screen.get());
    keys = std::make_unique<PlayShortcuts>(*controller, powerUps);
    keys->SetRestartAction([this] { controller->Restart(); });
    platform::Node& driver = scene.createNode("LevelPlay");
    driver.addComponent<GameSessionDriver>(*this);
    driverNode = driver.handle();
}

GameSession::~GameSession() {
    // The driver holds a raw pointer to this session, so its node must not outlive it. The handle
    // tells whether the scene has already taken the node.
    if (driverNode.alive()) driverNode->destroy();
    // Views back to the pool before the board goes (the scene may be torn down already:
    // the app loop ends with that, and the pools then only drop their records).
    controller->ClearBoard();
}

void GameSession::SetTexts(HudTexts source) {
    overlay->SetTexts(std::move(source));
    // Makes the next Frame see a changed level and write the sign again with the new texts.
    shownLevel = -1;
}

void GameSession::SetAutoplay(int levels, std::function<void()> done) {
    autoTarget = levels;
    autoWins = 0;
    autoDone = std::move(done);
    autoplayer = levels > 0 ? std::make_unique<AutoPlayer>(*controller) : nullptr;
}

void GameSession::NoteWin() {
    ++autoWins;
    // Zeroing the target as well as dropping the player means later wins still count but don't
    // call `done` again.
    if (autoTarget > 0 && autoWins >= autoTarget) {
        autoplayer.reset();
        autoTarget = 0;
        if (autoDone) autoDone();
    }
}

void GameSession::Frame(float gameDelta, float realDelta, platform::Input& input) {
    for (const auto& event : input.keyEvents()) {
        auto code = static_cast<std::int32_t>(event.key);
        if (code <= 0 || code > 127) continue;
        // The engine's own modifier bits (not SDL's): Ctrl, or Cmd on a Mac keyboard.
        bool ctrl = (event.modifiers & (platform::kModCtrl | platform::kModGui)) != 0;
        keys->OnKey(static_cast<char>(code), ctrl);
    }
    // A touch that ends over another tube pours there: tap-tap and drag both work.
    for (const platform::Touch& touch : input.touches()) {
        if (touch.phase != platform::TouchPhase::Ended) continue;
        // A release over the screens (the power-up bar's backing, a button) is theirs.
        const bool overUi = scene.events().raycastUi(touch.position) != nullptr;
        // Releases over no tube (-1) or over the UI are passed on too; the controller decides what
        // they mean.
        controller->OnTouchReleased(boardScene->TubeAt(touch.position), overUi);
    }
    // Delayed calls run before the controller's update, so what they change is seen in the same
    // frame.
    delayed.Tick(gameDelta, realDelta);
    controller->Update(gameDelta, realDelta);
    if (int level = controller->rules().GetLevel(); level != shownLevel) {
        shownLevel = level;
        overlay->SetTitle(level > 0 ? overlay->TextFor("level_x", std::to_string(level)) : "");
    }
    if (autoplayer) autoplayer->Step();
}

void GameSessionDriver::update() {
    session->Frame(time().deltaTime(), time().unscaledDeltaTime(), input());
}

void GameSessionDriver::lateUpdate() {
    session->EndOfFrame();
}

}  // namespace tt::play
