#pragma once

// The engine side of the board that the level controller drives: camera and background,
// the three row containers, the pools of tube views and units, and the two pointing hands.
// Owns the nodes it creates (through the scene) and the pools; the skin and colours are
// loaded here and outlive every view.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "device/pool/SmartPool.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "play/BoardScene.h"
#include "play/view/BeakerController.h"
#include "play/view/BeakerSkin.h"
#include "play/view/CameraAutoScaleComponent.h"
#include "play/view/ColorConfig.h"
#include "play/view/ColorObject.h"

namespace tt::platform {
class RenderTarget;
class Resources;
class Camera;
}  // namespace tt::platform

namespace tt::play {

struct GameBoardOptions {
    // Off: the whole board box is always seen (portrait screens would cut a covered board).
    bool coverMode = false;
    int themeId = 1;
};

// Where a theme's board picture is, or nullopt when it has none.
using ThemePictureFinder = std::function<std::optional<std::filesystem::path>(int themeId)>;

class GameBoard : public BoardScene {
public:
    GameBoard(platform::Scene& scene, platform::RenderTarget& target,
              const platform::Resources& resources, GameBoardOptions options = {});
    ~GameBoard() override;

    // BoardScene
    void ShowBoard(bool shown) override;
    TubeView* TakeView(int row) override;
    void ReturnView(TubeView& view) override;
    void PlaceTube(TubeView& view, float localX) override;
    void PlaceRow(int row, float localY) override;
    void ShowTutorialHand(int tube, float below, float seconds) override;
    void HideTutorialHand() override;
    void MoveHintHand(int from, int to, float seconds, std::function<void()> arrived) override;
    void ShowHintHand(bool shown) override;
    bool HintHandShown() const override;
    void FitCamera(BoardSize size, bool smooth) override;
    void SetInsetSource(const void* owner, std::function<ScreenInsets()> source) override;

    // The tube whose touch area holds this screen point, or -1.
    int TubeAt(platform::Vec2 screenPoint) const;
    // Views handed out, in the order they were taken (the controller keeps them by index).
    BeakerController* ViewOf(const TubeView& view) const;
    std::size_t viewsOut() const { return records.size(); }

    platform::Camera& camera() const { return *cameraComponent; }
    CameraAutoScaleComponent& cameraFit() const { return *fitter; }
    SpriteAutoScale& background() const { return *backgroundScale; }
    platform::Node& root() const { return *boardRoot; }
    platform::Node& tutorialHand() const { return *tutorialHandNode; }
    platform::Node& hintHand() const { return *hintHandNode; }
    // The skin of the views out now (the skin in use when the level was built).
    const BeakerSkin& skin() const { return *tubeSkin; }
    // The skin in use, read when a level's first view is taken: a new skin shows from the next
    // level built. Unset: skin 1.
    void SetSkinSource(std::function<int()> skinInUse) { skinSource = std::move(skinInUse); }
    // The theme in use and where its pictures are: shown at once, and followed on ThemeChanged.
    void SetThemeSource(int themeInUse, ThemePictureFinder finder);
    const ColorConfig& colours() const { return colourTable; }
    // The tube-tops setting: caps drawn or not, on every view now and on those bound later.
    void SetShowTops(bool on);
    // The colour-blind symbols on every unit (units follow at their next frame).
    void SetColourSymbols(bool on) { colourSymbols = on; }
    // Shorter moves and fades instead of sparks (views read it at each move).
    void SetReduceMotion(bool on) { reduceMotion = on; }
    bool reduceMotion = false;
    bool colourSymbols = false;
    ColorObject::SymbolTextures symbolTextures;
    bool showTops = true;
    std::function<void()> vibrate;

private:
    void placeHand(platform::Node& hand, int tube, float below);
    void logTubeCentres();
    platform::Vec3 handPointFor(int tube, float below) const;

    // One loaded skin and the pool template of its views.
    struct SkinSlot {
        std::unique_ptr<BeakerSkin> skin;
        std::unique_ptr<device::PoolTemplate> beakers;
    };
    SkinSlot& slotFor(int skinId);
    void useSkin(int skinId);
    platform::TexturePtr loadThemePicture(int themeId) const;

    platform::Scene& scene;
    platform::RenderTarget& target;
    const platform::Resources& resources;
    std::map<int, SkinSlot> skinSlots;
    BeakerSkin* tubeSkin = nullptr;
    device::PoolTemplate* beakerTemplate = nullptr;
    std::function<int()> skinSource;
    ThemePictureFinder themeFinder;
    ColorConfig colourTable;
    device::SmartPool pools;
    std::unique_ptr<device::PoolTemplate> unitTemplate;
    std::map<const TubeView*, PooledBeaker*> records;
    std::vector<const TubeView*> order;
    std::string loggedCentres;

    platform::Camera* cameraComponent = nullptr;
    CameraAutoScaleComponent* fitter = nullptr;
    SpriteAutoScale* backgroundScale = nullptr;
    platform::Node* boardRoot = nullptr;
    platform::Node* rows[3] = {};
    platform::Sprite* shelves[3] = {};
    void refreshShelf(int row);
    platform::Node* poolContainer = nullptr;
    platform::Node* tutorialHandNode = nullptr;
    platform::Node* hintHandNode = nullptr;
    platform::Tween tutorialMove, hintMove, hintBob;
    platform::NodeHandle unitHome;
};

}  // namespace tt::play
