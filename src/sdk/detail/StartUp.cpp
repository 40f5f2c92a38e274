/*
 * Collects start-up steps and runs them once, in priority order, on a worker thread. init copies
 * and sorts the registered steps under the mutex, marks the start and hands the copy to the thread
 * utilities; run then works through it without the lock. Steps have to be registered before init,
 * because later ones are refused with a warning. The two atomic flags let other threads ask about
 * progress without taking the mutex.
 */
#include "sdk/detail/StartUp.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "sdk/TesselHostUtils.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselThreadUtils.h"
#include "sdk/TesselTypes.h"

namespace tt::sdk {

// typeid(*this) gives the derived type, so a step without its own override is still logged by its
// class: "tt::sdk::Foo" becomes "Foo".
std::string ITesselInit::GetName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangled buffer comes from malloc and belongs to the caller. It is null on failure,
    // which free accepts.
    std::free(demangled);
    // The bare class name, as the log lines read best.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace detail {

namespace {

// The preference store needs nothing at start-up here (it is part of the runtime), but it keeps
// its place in the order so later steps see it as ready.
class PrefInitStep final : public ITesselInit {
public:
    void Init() override {}
    int GetPriority() const override { return TesselPrefUtils::kPriority; }
    // Without this override the log would show the helper class's name, PrefInitStep.
    std::string GetName() const override { return "TesselPrefUtils"; }
};

}  // namespace

void StartUp::registerStep(std::shared_ptr<ITesselInit> step) {
    if (!step) return;
    std::lock_guard lock(mutex);
    // Checked under the mutex that init holds while copying, so a step is either part of the run
    // or reported here.
    if (initStarted.load()) {
        TesselLogUtils::Warning("Start-up step registered after Init: " + step->GetName());
        return;
    }
    steps.push_back(std::move(step));
}

bool StartUp::init() {
    std::vector<std::shared_ptr<ITesselInit>> ordered;
    {
        std::lock_guard lock(mutex);
        if (initStarted.load()) return false;
        try {
            TesselLogUtils::Info("Sdk Initialize Started", TesselLogUtils::kColourCore);
            if (!TesselHostUtils::IsMainThread()) {
                TesselLogUtils::Error("TesselMain.Init called off the main thread");
                // initStarted is still false at this point, so a later call from the main thread
                // can succeed.
                return false;
            }
            initComplete = false;
            // Goes in first, so the stable sort also keeps it ahead of registered steps with the
            // same priority. Lower numbers run first: 5, 1, 5 becomes 1, 5, 5.
            ordered.push_back(std::make_shared<PrefInitStep>());
            ordered.insert(ordered.end(), steps.begin(), steps.end());
            // Same priority: registration order.
            std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
                return a->GetPriority() < b->GetPriority();
            });
            initStarted = true;
        } catch (const std::exception& failure) {
            TesselLogUtils::Error(failure);
            return false;
        }
    }
    // Started after the mutex is released, with the list copied into the action because the run
    // can outlast this call. True therefore means that the steps were handed over, not that they
    // are done; complete() tells that.
    auto warp = TesselThreadUtils::Execute([this, ordered] { run(ordered); });
    if (auto failure = warp->Exception(); failure && warp->IsDone()) {
        TesselLogUtils::Error(failure->message);
    }
    return true;
}

void StartUp::run(std::vector<std::shared_ptr<ITesselInit>> ordered) {
    TesselLogUtils::Info("Tessel Main start initializing");
    for (auto& step : ordered) {
        try {
            step->Init();
            // Each step has its own try block, so one failing step does not keep the later ones
            // from running.
            TesselLogUtils::Info(step->GetName() + " init complete");
        } catch (const ThreadException& failure) {
            TesselLogUtils::Warning(step->GetName() + ": " + failure.what());
        } catch (const std::exception& failure) {
            TesselLogUtils::Error(failure);
        } catch (...) {
            TesselLogUtils::Error(step->GetName() + " failed");
        }
    }
    TesselLogUtils::Info("Initialize complete");
    // Set even when steps failed: it says that every step was tried, not that every step
    // succeeded.
    initComplete = true;
}

}  // namespace detail
}  // namespace tt::sdk
