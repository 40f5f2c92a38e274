/*
 * Builds the SDK's parts, publishes the runtime for the static facades, and drives it from the
 * game loop. The constructor registers the preference flush as a stop listener and the worker
 * check as a routine, so both run through the dispatcher. Pause, focus and quit share one stopped
 * flag, which keeps stop and continue reports alternating. Quit is one-way: afterwards update and
 * onPause return at once.
 */
#include "sdk/TesselRuntime.h"

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselTimeUtils.h"
#include "sdk/detail/Dispatcher.h"
#include "sdk/detail/PrefStore.h"
#include "sdk/detail/StartUp.h"
#include "sdk/detail/WorkerPool.h"

namespace tt::sdk {

namespace {
std::atomic<TesselRuntime*> currentRuntime{nullptr};
}  // namespace

TesselRuntime::TesselRuntime(platform::KeyValueStore& store) : TesselRuntime(store, Options{}) {}

TesselRuntime::TesselRuntime(platform::KeyValueStore& store, Options opts)
    : keyValueStore(store), options(std::move(opts)), mainThread(std::this_thread::get_id()) {
    if (!options.clockMillis)
        options.clockMillis = [] { return TesselTimeUtils::CurrentTimeMillis(); };
    dispatcherPart =
        std::make_unique<detail::Dispatcher>(std::chrono::milliseconds(options.mainThreadWaitMs));
    workerPart = std::make_unique<detail::WorkerPool>(options.clockMillis);
    prefPart =
        std::make_unique<detail::PrefStore>(store, mainThread, options.stopDrainDelayMs,
                                            std::chrono::milliseconds(options.mainThreadWaitMs));
    startUpPart = std::make_unique<detail::StartUp>();

    TesselRuntime* expected = nullptr;
    // The swap succeeds only while no runtime is published, so a second instance is still fully
    // built but the facades keep reaching the first.
    if (!currentRuntime.compare_exchange_strong(expected, this)) {
        TesselLogUtils::Error("A second TesselRuntime was created; the first one stays current");
    }
    running = true;
    TesselNetUtils::AllowRequests();

    dispatcherPart->registerListener(true, "TesselPrefUtils", TesselPrefUtils::kStopPriority,
                                     [prefs = prefPart.get()] { prefs->onStop(); });

    // The scheduler's check: at once, then after every second of game time.
    dispatcherPart->addRoutine([this, untilNext = 0.0](double delta) mutable {
        if (!running) return false;
        // Starting at 0, the first step checks at once. With steps of 0.25 the next check comes
        // four steps later (1.0, 0.75, 0.5, 0.25, 0). One step of 5 seconds still gives a single
        // check, and steps of 0 hold the countdown still.
        untilNext -= delta;
        if (untilNext <= 0.0) {
            try {
                workerPart->check();
            } catch (const std::exception& failure) {
                // A failed check is logged and the countdown restarts below, so the next attempt
                // comes a second later instead of on the next frame.
                TesselLogUtils::Error(failure);
            }
            untilNext = 1.0;
        }
        return true;
    });
}

TesselRuntime::~TesselRuntime() {
    onQuit();
    TesselRuntime* expected = this;
    // Clears the pointer only if it names this instance; destroying a second runtime leaves the
    // first one published.
    currentRuntime.compare_exchange_strong(expected, nullptr);
}

TesselRuntime* TesselRuntime::current() {
    return currentRuntime.load();
}

bool TesselRuntime::applicationRunning() const {
    return running.load();
}

std::int64_t TesselRuntime::nowMillis() const {
    return options.clockMillis();
}

void TesselRuntime::setWakeHook(std::function<void()> hook) {
    dispatcherPart->setOnQueued(hook);
    prefPart->setOnQueued(std::move(hook));
}

bool TesselRuntime::hasQueuedWork() {
    return dispatcherPart->pending() > 0 || prefPart->pending() > 0;
}

void TesselRuntime::update(double deltaGameTime) {
    if (!running) return;
    dispatcherPart->runOne();
    prefPart->drain();
    dispatcherPart->stepRoutines(deltaGameTime);
}

namespace {

void reportStop(std::atomic<bool>& gameStopped, detail::Dispatcher& dispatcher, const char* line) {
    // The exchange lets only the first of several stop reports through: losing focus and then
    // being paused runs the stop listeners once.
    if (gameStopped.exchange(true)) return;
    TesselLogUtils::Info(line);
    dispatcher.runListeners(true);
}

void reportContinue(std::atomic<bool>& gameStopped, detail::Dispatcher& dispatcher) {
    if (!gameStopped.exchange(false)) return;
    TesselLogUtils::Info("On Game Continue");
    dispatcher.runListeners(false);
}

}  // namespace

void TesselRuntime::onPause(bool paused) {
    if (!running) return;
    if (paused) {
        reportStop(gameStop, *dispatcherPart, "On Game Stop");
    } else {
        reportContinue(gameStop, *dispatcherPart);
    }
}

void TesselRuntime::onFocus(bool hasFocus) {
    onPause(!hasFocus);
}

void TesselRuntime::onQuit() {
    if (quitDone) return;
    // Set before the shutdown steps, so the destructor's call after an explicit quit does nothing.
    quitDone = true;
    running = false;
    reportStop(gameStop, *dispatcherPart, "On Game Quit");
    prefPart->goDirect();
    dispatcherPart->shutdown();
    // A long send must not hold up the exit.
    TesselNetUtils::CancelAll();
    workerPart->stop();
    // Comes after the workers have stopped, so store requests they queued on their way out are
    // still handled.
    prefPart->drain();
}

}  // namespace tt::sdk
