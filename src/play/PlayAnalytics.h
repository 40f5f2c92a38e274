#pragma once

// Level events for analytics and the warehouse; the analytics layer implements this later.

#include <string>

#include "play/TypeBuff.h"

namespace tt::play {

class PlayAnalytics {
public:
    virtual ~PlayAnalytics() = default;
    virtual void LogLevelStart(int level) { (void)level; }
    virtual void LogLevelWin(int level, int seconds) { (void)level, (void)seconds; }
    virtual void LogLevelReplay(int level, int depth, const std::string& stuck) {
        (void)level, (void)depth, (void)stuck;
    }
    virtual void LogLevelSkip(int level) { (void)level; }
    virtual void LogUsePowerUp(TypeBuff buff, int level) { (void)buff, (void)level; }
    // Warehouse level record: wave is 0, difficulty the mode's name, passed 0 or 1.
    virtual void LogLevel(int level, int seconds, int wave, const std::string& difficulty,
                          int passed) {
        (void)level, (void)seconds, (void)wave, (void)difficulty, (void)passed;
    }
    virtual void SetUserPropertyLevel(int level) { (void)level; }
};

}  // namespace tt::play
