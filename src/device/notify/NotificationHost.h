#pragma once

// The reminders' object in the scene: hands the first frame, every frame, focus, pause, resume
// and quit to the manager. Holds it weakly, so a manager gone before the scene is not called.

#include <memory>

#include "device/notify/MobileNotificationManager.h"
#include "platform/engine/scene/Component.h"

namespace tt::device {

class NotificationHost final : public platform::Component {
public:
    explicit NotificationHost(std::weak_ptr<MobileNotificationManager> manager)
        : manager(std::move(manager)) {}

protected:
    void start() override {
        if (auto m = manager.lock()) m->OnFirstFrame();
    }
    void update() override {
        if (auto m = manager.lock()) m->Update();
    }
    void onFocus(bool focused) override {
        if (auto m = manager.lock()) m->OnFocus(focused);
    }
    void onPause() override {
        if (auto m = manager.lock()) m->OnPause();
    }
    void onResume() override {
        if (auto m = manager.lock()) m->OnResume();
    }
    void onQuit() override {
        if (auto m = manager.lock()) m->OnQuit();
    }

private:
    std::weak_ptr<MobileNotificationManager> manager;
};

}  // namespace tt::device
