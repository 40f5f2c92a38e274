#pragma once

// What a skin tile and a theme tile of the skins screen share: the in-use mark, the lock, the
// video button that claims an unlocked item, the unlock-level text and the tap that puts the
// item in use (through the screen's callback). The two tiles differ in their picture and in
// the catalogue calls they make.

#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::economy {
class DataManager;
class Skin_Theme_Data;
}  // namespace tt::economy
namespace tt::ads {
class RewardedVideo;
}

namespace tt::ui {

class UiKit;

struct CatalogueTileServices {
    economy::DataManager* data = nullptr;
    economy::Skin_Theme_Data* catalogue = nullptr;
    ads::RewardedVideo* video = nullptr;
};

class CatalogueTile : public platform::Component {
public:
    explicit CatalogueTile(CatalogueTileServices services) : services(services) {}

    platform::NodeHandle selected, lockIcon, button, buttonGetAds;
    platform::WeakRef<platform::Text> levelUnlock;  // optional
    int idCurrent = 0;
    int unlockLevel = -1;
    std::function<void(int id)> callBack;

    void SetData(int id, int level);
    void SetState(core::TypeOfState state);
    core::TypeOfState state() const { return shownState; }

    // The tile's tap: the screen decides whether the item goes in use.
    void OnClick();
    // The video button: one video at a time; only a watched video claims the item.
    void OnClickGetAds();
    bool waitingForVideo() const { return videoPending; }

protected:
    virtual bool IsFree(int level) const = 0;
    virtual void Claim(int id) = 0;
    virtual core::RewardFor VideoPurpose() const = 0;
    // The tile's own pictures for a state.
    virtual void ShowState(core::TypeOfState state) = 0;

    // The parts every tile has, under its root; the picture goes in first, under them.
    void BuildCommon(const UiKit& kit, platform::Node& root, platform::Vec2 size);

    CatalogueTileServices services;

private:
    core::TypeOfState shownState = core::TypeOfState::Lock;
    bool videoPending = false;
};

}  // namespace tt::ui
