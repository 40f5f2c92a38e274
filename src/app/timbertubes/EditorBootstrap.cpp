/*
 * Picks the folder of level files and runs the level editor on the game's scene, with a test play
 * that borrows the level screen. The testPlay callback hands the edited text to the rules, sets up
 * the board and hides the editor; a node updated every frame watches for a win or Escape and swaps
 * them back. The two share the session, the playing flag and the rules' finished flag.
 */
#include "app/timbertubes/EditorBootstrap.h"

#include <iostream>
#include <memory>
#include <system_error>

#include "core/ColourCodes.h"
#include "platform/engine/render/ColourSymbols.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "play/LevelRules.h"
#include "play/view/ColorConfig.h"
#include "play/view/GameSession.h"
#include "tools/editor/LevelEditor.h"

namespace tt::app {

namespace fs = std::filesystem;

namespace {

// The edited board as a level of its own: no level number, nothing logged or recorded, and
// a win (or the skip key) goes back to the editor.
class EditorTestPlay : public play::LevelRules {
public:
    void SetLevelText(std::string value) {
        text = std::move(value);
        // A win left over from the last test play would end the new one on its first frame.
        finished = false;
    }
    int GetLevel() const override { return 0; }
    std::string LoadLevelText() override { return text; }
    void ShowVictory(std::function<void()> callback) override {
        if (callback) callback();
        // Only a flag: the frame hook clears the board in its own update, not while this call is
        // still running.
        finished = true;
    }
    bool finished = false;

private:
    std::string text;
};

// Runs a function on every frame (the test play's way back).
class FrameHook : public platform::Component {
public:
    explicit FrameHook(std::function<void()> fn) : fn(std::move(fn)) {}

protected:
    void update() override { fn(); }

private:
    std::function<void()> fn;
};

// Compares whole path components, so /work/game2/bin isn't inside /work/game, as a text prefix
// test would claim. A path is inside itself.
bool inside(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace

// An empty name counts as none given. The checkout is used only if the running binary lies in it
// and the level folder exists; a binary elsewhere, or an unreadable /proc/self/exe, goes on to the
// data folder.
std::optional<fs::path> chooseLevelsDir(const std::optional<std::string>& given,
                                        const std::optional<fs::path>& dataDir) {
    if (given && !given->empty()) return fs::path(*given);
    std::error_code error;
    const fs::path source = fs::weakly_canonical(fs::path(TT_SOURCE_DIR), error);
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && inside(self, source) && fs::is_directory(source / "resources" / "Level")) {
        return source / "resources" / "Level";
    }
    if (dataDir) return *dataDir / "Level";
    return std::nullopt;
}

int runEditor(platform::Application& app, const EditorRunOptions& options) {
    const platform::Resources resources = platform::Resources::locate();
    const play::ColorConfig table = play::ColorConfig::Load(resources);
    std::vector<platform::Colour> colours;
    for (char code : core::kColourCodes) {
        const play::ColorEntry* entry = table.Lookup(static_cast<char16_t>(code));
        // A code missing from the table still gets a colour, mid grey, so the palette keeps one
        // entry per code in the order of kColourCodes.
        colours.push_back(entry ? entry->liquidColor : platform::Colour::fromBytes(128, 128, 128));
    }

    // A test play runs on a store of its own: the player's progress, coins and power-ups are
    // never touched, and no analytics sink is attached.
    platform::MemoryStore scratch;
    // Declared before the session, which uses both the rules and the scratch store, so that they
    // outlive it.
    EditorTestPlay rules;
    std::unique_ptr<play::GameSession> session;
    bool playing = false;
    platform::Scene& scene = app.scene();
    auto levelPlayDriver = [&scene](bool on) {
        if (platform::Node* driver = scene.root().find("LevelPlay")) driver->setActive(on);
    };

    tools::LevelEditorOptions editorOptions;
    editorOptions.levelsDir = options.levelsDir;
    editorOptions.gameColours = colours;
    if (options.colourSymbols)
        for (int i = 0; i < platform::kSymbolCount; ++i)
            editorOptions.symbols.push_back(platform::SymbolTexture(app.target().sdl(), i));
    // The callback below needs the editor, yet the editor is built from options that hold the
    // callback. The pointer breaks that circle and is null until the editor exists, so the
    // callback must not run during construction.
    tools::LevelEditor* editorPtr = nullptr;
    editorOptions.testPlay = [&](const std::string& text) {
        if (!session) {
            session = std::make_unique<play::GameSession>(scene, app.target(), resources, scratch,
                                                          &app.audio());
            session->SetRules(rules);
            session->shortcuts().SetSkipAction([&] { session->manager().StartVictory(); });
            session->shortcuts().SetRestartAction([&] { session->manager().Restart(); });
        }
        rules.SetLevelText(text);
        levelPlayDriver(true);
        session->hud().SetVisible(true);
        // On failure playing stays false and the editor stays visible, so only the driver and the
        // HUD, switched on just above, have to be undone.
        if (!session->manager().SetUpLevel()) {
            editorPtr->dialog().Display("This board can't be played.", "Ok");
            levelPlayDriver(false);
            session->hud().SetVisible(false);
            return;
        }
        session->hud().SetTitle("Test play");
        std::cout << "editor: test play " << text << std::endl;
        playing = true;
        editorPtr->SetVisible(false);
    };
    tools::LevelEditor editor(scene, editorOptions);
    editorPtr = &editor;
    editor.dialog().onMessage = [](const std::string& message) {
        std::cout << "editor: " << message << std::endl;
    };
    std::cout << "editor: levels in " << options.levelsDir.string() << std::endl;

    scene.createNode("TestPlayReturn").addComponent<FrameHook>([&] {
        // Also keeps the session from being used before a test play has created it.
        if (!playing) return;
        const bool back = scene.input().keyPressed(platform::Key::Escape);
        if (!back && !rules.finished) return;
        std::cout << "editor: test play " << (rules.finished ? "won" : "left") << std::endl;
        playing = false;
        session->manager().ClearBoard();
        session->hud().SetVisible(false);
        levelPlayDriver(false);
        editor.SetVisible(true);
    });
    const int code = app.run();
    // Ends the session while the editor still exists; left to scope exit, it would go only after
    // the editor.
    session.reset();
    return code;
}

}  // namespace tt::app
