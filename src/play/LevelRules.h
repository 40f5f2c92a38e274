#pragma once

// What the level controller asks of the current game mode (the modes layer's GameMode
// implements it): where the level comes from, its flags, and the win and replay reports.

#include <functional>
#include <string>

namespace tt::play {

class LevelRules {
public:
    virtual ~LevelRules() = default;
    virtual int GetLevel() const = 0;
    virtual std::string LoadLevelText() = 0;
    virtual bool IsSpecialLevel() const { return false; }
    virtual bool ShowMoveTargets() const { return false; }
    virtual bool IsFirstTutorialLevel() const { return false; }
    virtual bool IsSecondTutorialLevel() const { return false; }
    virtual void LogReplay(int depth, const std::string& stuck, int seconds) {
        (void)depth, (void)stuck, (void)seconds;
    }
    virtual void LogWin(int seconds) { (void)seconds; }
    virtual void ShowVictory(std::function<void()> callback) {
        if (callback) callback();
    }
};

}  // namespace tt::play
