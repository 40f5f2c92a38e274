#pragma once

// The app-open ad manager's flag that the coming return to the game was caused by the game
// itself (a video, the store page), so no app-open ad greets the player. The ads wiring
// provides it through the screen services; without it the store page opens all the same.

namespace tt::economy {

class AppOpenPauseFlag {
public:
    virtual ~AppOpenPauseFlag() = default;
    virtual void MarkPauseByMediation() = 0;
};

}  // namespace tt::economy
