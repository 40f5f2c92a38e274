/*
 * Hands the covered insets, screen size and frame time to the fitting math, then copies the
 * resulting size and position onto the camera. Insets are summed afresh before each immediate fit
 * and each frame, so a source may change its answer without notice. The background sprite derives
 * its own scale from the camera, so it has to be rescaled after the camera changes, which
 * onResized allows.
 */
#include "play/view/CameraAutoScaleComponent.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "sdk/game/GameSignals.h"

namespace tt::play {

// The camera keeps its own z; only x and y come from the fit. The callback runs last, so a
// listener already reads the new size and position.
void CameraAutoScaleComponent::apply() {
    camera->setOrthographicSize(fit.cameraSize());
    const CameraOffset at = fit.offset();
    const platform::Vec3 p = camera->node().localPosition();
    camera->node().setLocalPosition({at.x, at.y, p.z});
    if (onResized) onResized(fit.cameraSize());
}

void CameraAutoScaleComponent::SetInsetSource(const void* owner,
                                              std::function<ScreenInsets()> source) {
    RemoveInsetSource(owner);
    if (source) insetSources.emplace_back(owner, std::move(source));
}

void CameraAutoScaleComponent::RemoveInsetSource(const void* owner) {
    std::erase_if(insetSources, [owner](const auto& entry) { return entry.first == owner; });
}

ScreenInsets CameraAutoScaleComponent::CoveredInsets() const {
    ScreenInsets total;
    for (const auto& [owner, source] : insetSources) total += source();
    return total;
}

void CameraAutoScaleComponent::FitNow(BoardSize size) {
    fit.SetInsets(CoveredInsets());
    // A step of zero seconds passes on the current screen size without advancing time, so the fit
    // below works with the present window.
    if (scene()) fit.Step(0.0f, scene()->screen().width, scene()->screen().height);
    fit.FitNow(size);
    apply();
}

void CameraAutoScaleComponent::FitSmooth(BoardSize size) {
    fit.FitSmooth(size);
}

void CameraAutoScaleComponent::update() {
    const auto& screen = scene()->screen();
    fit.SetInsets(CoveredInsets());
    if (fit.Step(time().deltaTime(), screen.width, screen.height)) apply();
}

void SpriteAutoScale::Scale() {
    auto* sprite = node().getComponent<platform::Sprite>();
    if (sprite == nullptr || scene() == nullptr) return;
    const auto& screen = scene()->screen();
    // Height over width: 1080 by 1920 gives about 1.78. The lower bound of 1 prevents a division
    // by zero.
    float aspect = static_cast<float>(std::max(screen.height, 1)) /
                   static_cast<float>(std::max(screen.width, 1));
    // The sprite is one unit square; its scale is then the view's size.
    Scale3 s = BackgroundScale(camera->orthographicSize(), aspect, 1.0f, 1.0f);
    node().setLocalScale(platform::Vec3{s.x, s.y, s.z});
    platform::Vec3 at = camera->node().worldPosition();
    node().setWorldPosition({at.x, at.y, 0.0f});
}

void SpriteAutoScale::onEnable() {
    disposable = sdk::GameSignals::ThemeChanged().Subscribe([this](int theme) { ChangeBG(theme); });
}

bool SpriteAutoScale::ChangeBG(int themeId) {
    if (themeId == idTheme || !load) return false;
    // A theme without any picture shows none (the loader logged it): an old theme's picture
    // would say that theme is still in use.
    idTheme = themeId;
    ChangeSpeite(load(themeId));
    return true;
}

void SpriteAutoScale::ChangeSpeite(platform::TexturePtr picture) {
    if (auto* sprite = node().getComponent<platform::Sprite>()) {
        sprite->visible = picture != nullptr;
        sprite->setTexture(std::move(picture));
        sprite->setSize({1.0f, 1.0f});
    }
    Scale();
}

}  // namespace tt::play
