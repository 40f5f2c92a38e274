/*
 * Sends each line first to the listener, if there is one, then to the SDK log at the matching
 * level. The mutex guards just the listener pointer, not the calls made with it.
 */
#include "analytics/warehouse/WarehouseLog.h"

#include <memory>
#include <mutex>

#include "sdk/TesselLogUtils.h"

namespace tt::analytics {

namespace {
std::mutex listenerMutex;
std::shared_ptr<WarehouseLog::Listener> currentListener;
}  // namespace

void WarehouseLog::setListener(Listener listener) {
    std::lock_guard lock(listenerMutex);
    currentListener = listener ? std::make_shared<Listener>(std::move(listener)) : nullptr;
}

void WarehouseLog::write(Level level, std::string_view text) {
    // This copy keeps the listener alive once the lock is released, so it may itself call
    // setListener without deadlock, and may still be running just after its removal.
    std::shared_ptr<Listener> listener;
    {
        std::lock_guard lock(listenerMutex);
        listener = currentListener;
    }
    if (listener) {
        (*listener)(level, text);
    }
    switch (level) {
    case Level::Info:
        sdk::TesselLogUtils::Info(text, kColour);
        break;
    case Level::Warning:
        sdk::TesselLogUtils::Warning(text, kColour);
        break;
    case Level::Error:
        sdk::TesselLogUtils::Error(text, kColour);
        break;
    }
}

}  // namespace tt::analytics
