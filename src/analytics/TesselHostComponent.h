#pragma once

// The SDK's host object in the scene ("Tessel"): hands the frame, pause, focus and quit of
// the game to the SDK runtime. Holds the runtime weakly, so a runtime ended before the scene
// is simply no longer called.

#include <functional>
#include <memory>

#include "platform/engine/scene/Component.h"
#include "sdk/TesselRuntime.h"

namespace tt::analytics {

class TesselHostComponent final : public platform::Component {
public:
    // onFirstFrame: the services' start, on the first frame (the game's start-up order).
    TesselHostComponent(std::weak_ptr<sdk::TesselRuntime> runtime,
                        std::function<void()> onFirstFrame = {})
        : runtime(std::move(runtime)), onFirstFrame(std::move(onFirstFrame)) {}

protected:
    void start() override;
    void update() override;
    void onPause() override;
    void onResume() override;
    void onFocus(bool focused) override;
    void onQuit() override;

private:
    std::weak_ptr<sdk::TesselRuntime> runtime;
    std::function<void()> onFirstFrame;
};

}  // namespace tt::analytics
