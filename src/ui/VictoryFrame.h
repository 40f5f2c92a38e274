#pragma once

// What the three victory screens share: the dimming image, the wooden board whose colour
// warms in, the title that grows in letter by letter, and the pop-in of their buttons.

#include <functional>
#include <string>

#include "economy/EconomyTypes.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/render/Text.h"
#include "ui/AnimationText.h"
#include "ui/UiArt.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class UIManager;

struct VictoryFrame {
    platform::WeakRef<platform::Image> bgBlack, bg;
    platform::WeakRef<AnimationText> animationText;
    platform::NodeHandle title;
    platform::Node* board = nullptr;
};

// The dim over the whole screen and a board of `height` with the title `titleKey` on top.
VictoryFrame buildVictoryFrame(UIManager& ui, platform::Node& root, float height,
                               const std::string& titleKey);
// The opening: dim 0 to 0.3 over 0.2 s, the board from colorBgStart to white, the title.
void openVictoryFrame(platform::TweenManager& tweens, const VictoryFrame& frame,
                      platform::Colour colorBgStart, float timeColorBg);
// Destroys every child of node (at the end of the frame, as the scene destroys nodes).
void DestroyChildren(platform::Node& node);
// Where a node is, as the claim effects take it.
economy::Position3 worldPositionOf(const platform::NodeHandle& handle);
// Scale 0 to 1 over 0.8 s with an OutBack ease on real time.
platform::Tween popIn(platform::TweenManager& tweens, platform::Node& node);
// The victory and reward screens' pill buttons: a pill of `size` at `at` from `anchor` with a
// caption of fontSize in a rect of captionSize just above the pill's middle.
struct CaptionPill {
    platform::Node* button = nullptr;
    platform::Text* caption = nullptr;
};
CaptionPill captionPill(UIManager& ui, platform::Node& parent, const std::string& name,
                        platform::Vec2 anchor, platform::Vec2 size, platform::Vec2 at, art::ButtonTone tone,
                        platform::Vec2 captionSize, float fontSize, std::function<void()> onClick);
// The reward screens' late claim: "No thanks" as a text button ("ButtonClaimLate", hidden) at
// height y of root.
platform::Node& lateClaimButton(UIManager& ui, platform::Node& root, float y,
                                std::function<void()> onClick);
// The reward screens' choice of claim: past REMOVE_LEVEL_SHOW_X2_REWARD the doubling button
// pops in and, 1 s after it has grown, the late claim; before it, the plain claim alone.
void ShowClaimOrDouble(platform::Component& owner, UIManager& ui, const platform::NodeHandle& x2,
                       const platform::NodeHandle& claim, const platform::NodeHandle& late,
                       float lateScale);
// Pops `button` in; `wait` seconds after it has grown, pops the late claim in to lateScale,
// on game time (as the late claim always grew). Both steps end with `owner`.
void PopInThenLateClaim(platform::Component& owner, platform::Node& button,
                        platform::NodeHandle late, float wait, float lateScale);

}  // namespace tt::ui
