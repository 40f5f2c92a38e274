#pragma once

// The campaign's victory flow as the panel manager will show it: the win effect, the victory
// screen, then `close`; the screen's Next button then starts `nextLevel`.

#include <functional>

namespace tt::modes {

class VictoryFlow {
public:
    virtual ~VictoryFlow() = default;
    virtual void ActiveVictoryPanel(int playedLevel, std::function<void()> close) = 0;
};

}  // namespace tt::modes
