#pragma once

// CameraAutoScale on the engine's camera: shows the board box at once at level start and
// smoothly after an extra tube, and refits whenever the window changes shape (the window is
// resizable). The fitting math is play::CameraAutoScale; this component only drives it.

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Component.h"
#include "play/BoardLayout.h"
#include "sdk/game/Signal.h"

namespace tt::play {

class CameraAutoScaleComponent : public platform::Component {
public:
    CameraAutoScaleComponent(platform::Camera& camera, int screenWidth, int screenHeight,
                             bool coverMode)
        : camera(&camera), fit(screenWidth, screenHeight, {10.0f, 10.0f}, coverMode) {
        camera.setOrthographicSize(fit.cameraSize());
    }

    void FitNow(BoardSize size);
    void FitSmooth(BoardSize size);
    // Who covers the screen's edges (the gameplay screen, a banner, the safe area), in screen
    // pixels, read at every fit and every frame; the board fits into what they leave free.
    // One source per owner; setting it again replaces it.
    void SetInsetSource(const void* owner, std::function<ScreenInsets()> source);
    void RemoveInsetSource(const void* owner);
    ScreenInsets CoveredInsets() const;
    // Runs after every change of the camera size (the background rescales).
    std::function<void(float cameraSize)> onResized;
    const CameraAutoScale& state() const { return fit; }

protected:
    void update() override;

private:
    void apply();
    platform::Camera* camera;
    CameraAutoScale fit;
    std::vector<std::pair<const void*, std::function<ScreenInsets()>>> insetSources;
};

// SpriteAutoScale: stretches the gameplay background over the whole camera view.
class SpriteAutoScale : public platform::Component {
public:
    SpriteAutoScale(platform::Camera& camera, int themeId,
                    std::function<platform::TexturePtr(int)> loader = nullptr)
        : camera(&camera), idTheme(themeId), load(std::move(loader)) {}
    void Scale();
    // Loads another theme's background only when it differs from the one shown.
    bool ChangeBG(int themeId);
    void ChangeSpeite(platform::TexturePtr sprite);
    int theme() const { return idTheme; }

protected:
    void start() override { Scale(); }
    // Follows the selected theme while enabled.
    void onEnable() override;
    void onDisable() override { disposable.Dispose(); }

private:
    platform::Camera* camera;
    int idTheme;
    std::function<platform::TexturePtr(int)> load;
    sdk::SignalSubscription<int> disposable;
};

}  // namespace tt::play
