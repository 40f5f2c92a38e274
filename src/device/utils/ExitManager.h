#pragma once

// The quit button's action: ends the application the way closing its window does.

#include <functional>

namespace tt::device {

class ExitManager {
public:
    explicit ExitManager(std::function<void()> quit) : quit(std::move(quit)) {}
    void OnExitClicked() {
        if (quit) quit();
    }

private:
    std::function<void()> quit;
};

}  // namespace tt::device
