/*
 * Passes start-up calls on to the start-up object of the current TesselRuntime; without a runtime,
 * Register and Init log an error and start nothing, while the two queries answer false.
 */
#include "sdk/TesselMain.h"

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/detail/StartUp.h"

namespace tt::sdk {

// The step is discarded when there is no runtime, so the runtime must exist first.
void TesselMain::Register(std::shared_ptr<ITesselInit> step) {
    if (TesselRuntime* runtime = TesselRuntime::current()) {
        runtime->startUp().registerStep(std::move(step));
    } else {
        TesselLogUtils::Error("TesselMain.Register without a runtime");
    }
}

bool TesselMain::Init() {
    TesselRuntime* runtime = TesselRuntime::current();
    if (!runtime) {
        TesselLogUtils::Error("TesselMain.Init without a runtime");
        return false;
    }
    return runtime->startUp().init();
}

bool TesselMain::InitStarted() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->startUp().started();
}

bool TesselMain::InitComplete() {
    TesselRuntime* runtime = TesselRuntime::current();
    return runtime && runtime->startUp().complete();
}

}  // namespace tt::sdk
