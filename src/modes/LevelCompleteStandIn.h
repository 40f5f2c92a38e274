#pragma once

// Until the victory screen exists, a campaign win shows a short "level complete" message,
// closes the board and starts the next level.

#include <functional>
#include <string>

#include "modes/VictoryFlow.h"
#include "sdk/game/DelayRoutines.h"

namespace tt::modes {

class LevelCompleteStandIn : public VictoryFlow {
public:
    static constexpr float kSeconds = 1.2f;

    LevelCompleteStandIn(sdk::DelayRoutines& delays,
                         std::function<void(const std::string&)> showMessage)
        : delays(delays), showMessage(std::move(showMessage)) {}

    void SetNextLevel(std::function<void(int played)> next) { nextLevel = std::move(next); }
    void ActiveVictoryPanel(int playedLevel, std::function<void()> close) override;

private:
    sdk::DelayRoutines& delays;
    std::function<void(const std::string&)> showMessage;
    std::function<void(int)> nextLevel;
    sdk::OwnerToken life;  // pending steps end with this object
};

}  // namespace tt::modes
