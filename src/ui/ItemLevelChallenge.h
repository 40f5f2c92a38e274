#pragma once

// One level tile of the challenge screen, in one of four looks: won (with a replay for a video),
// playable (with its coin reward), buyable (with its price) or locked until a campaign level.

#include <string>

#include "core/GameTypes.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::modes {
class ChallengeData;
class ChallengeProgress;
}  // namespace tt::modes

namespace tt::ui {

class UIManager;

class ItemLevelChallenge : public platform::Component {
public:
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 236.0f;
    // The won tile waits this long after the return before its mark pops in.
    static constexpr float kCompleteDelay = 2.0f;

    enum class Look { None, Complete, Playable, Buyable, Locked };

    explicit ItemLevelChallenge(UIManager& ui) : ui(ui) {}
    static ItemLevelChallenge& Build(UIManager& ui, platform::Node& parent, int index,
                                     platform::Vec2 position);

    // Shows level `level` of mode `mode`; true when it is won.
    bool SetUp(int level, core::ModeChallenge mode);
    // Stops the won mark's delayed pop-in (the screen stops the tiles' scale-in itself).
    void StopAnimations();

    void PressPlay();
    void PressUnlock();
    void PressPlayAgain();

    Look look() const { return shownLook; }

    int level = 0;
    core::ModeChallenge modeChallenge = core::ModeChallenge::Normal;
    modes::ChallengeProgress* dataLevelChallenge = nullptr;
    platform::WeakRef<platform::Text> levelNumberText;
    platform::NodeHandle completeLevel, completeObject, completeAnim;
    platform::NodeHandle playLevel, buttonPlay;
    platform::WeakRef<platform::Text> textCoinReward;
    platform::NodeHandle unlockLevel, buttonUnlock;
    platform::WeakRef<platform::Text> textCoinUnlock;
    platform::NodeHandle lockLevel;
    platform::WeakRef<platform::Text> textReachLevel;
    platform::NodeHandle buttonPlayAgain;

private:
    modes::ChallengeData* challenges() const;
    void showComplete();
    void showPlayable();
    void showLocked();
    void showOnly(const platform::NodeHandle& look);
    void start(bool keepLevelPlay);
    std::string routineId() const;

    UIManager& ui;
    Look shownLook = Look::None;
};

}  // namespace tt::ui
