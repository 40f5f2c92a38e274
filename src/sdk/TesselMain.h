#pragma once

// The SDK's start-up. Steps are registered explicitly (C++ has no type discovery) before Init;
// Init runs them on one worker thread, lowest priority first. The typed preference store's step
// (priority -3) is always part of the list.
//
// Init must be called on the main thread with a live TesselRuntime; registration and the state
// queries may come from any thread.

#include <memory>
#include <string>

namespace tt::sdk {

class ITesselInit {
public:
    virtual ~ITesselInit() = default;
    // Runs on a worker thread; use TesselHostUtils for main-thread work. May throw: the failure
    // is logged and the next step still runs.
    virtual void Init() = 0;
    virtual int GetPriority() const = 0;
    // The name in the "<name> init complete" line; the demangled type name by default.
    virtual std::string GetName() const;
};

class TesselMain {
public:
    // Adds a step (priority known from GetPriority). Ignored once Init has started.
    static void Register(std::shared_ptr<ITesselInit> step);
    // Starts the SDK once; later calls do nothing. Returns whether this call started it.
    static bool Init();
    static bool InitStarted();
    static bool InitComplete();
};

}  // namespace tt::sdk
