#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "analytics/warehouse/DwhHeader.h"
#include "analytics/warehouse/DwhPrefs.h"
#include "analytics/warehouse/DwhTypes.h"

namespace tt::analytics {

// What building a record needs beyond its own arguments: the header values, the
// warehouse origin, the typed store, and the per-run state (running numbers, the
// session id, levels passed this run). One per client; tests make fresh ones.
//
// Thread use: records may be built on any thread. Reads of the store happen before
// anything is taken, so a thread time-out there leaves no trace and the call can be
// made again; every store write goes through runOnMain, which writes the newest
// in-memory value, so later writes never go back to an older number.
// Held by shared pointer: writes queued for the main thread are dropped once it is gone.
class DwhMessageContext : public std::enable_shared_from_this<DwhMessageContext> {
public:
    using MainRunner = std::function<void(std::function<void()>)>;
    using SecondsClock = std::function<std::int64_t()>;

    // runOnMain runs the action now on the main thread, else queues it there;
    // the default runs it at once (no SDK threads).
    explicit DwhMessageContext(DwhPrefs& prefs, MainRunner runOnMain = {},
                               SecondsClock nowSeconds = {});

    // The process-wide header (`DwhMessage.Static`), filled once by the start-up step.
    static void setStaticHeader(DwhHeader header);
    static DwhHeader staticHeader();

    // A header of this context only (tests, tools); otherwise the process-wide one is used.
    void setHeader(DwhHeader header);
    DwhHeader header() const;

    void setBaseUrl(std::optional<std::string> origin);
    std::optional<std::string> baseUrl() const;
    // The origin followed by the path, or the bare path while no origin is set.
    std::string url(std::string_view path) const;

    DwhPrefs& prefs() { return store; }
    void runOnMain(std::function<void()> action);
    std::int64_t nowSeconds() const;

    // Next running number of a kind: key className + "app_id". Atomic per kind.
    int takeApiId(DwhKind kind, std::string_view className);

    // Level rule: true when the level may still be reported (no pass stored or
    // claimed this run). claimPass records a pass; false when another record of
    // this level got there first.
    bool levelStillOpen(int level);
    bool claimPass(int level);

    // Writes every running number taken this run and the session number (main thread, at a
    // stop), so a queued write that never ran cannot make the next run reuse a number.
    void persistCounters();
    // The same values as batch entries, for a caller that writes them with its own.
    void appendCounters(DwhPrefs::Batch& batch);

    // The run's session number ("Session_Count" + 1, taken once per run).
    int sessionId();

    static std::string passedLevelKey(int level) {
        return "HasPassedLevel" + std::to_string(level);
    }
    static constexpr std::string_view kSessionCountKey = "Session_Count";

private:
    DwhPrefs& store;
    MainRunner mainRunner;
    SecondsClock clock;

    mutable std::mutex headerMutex;
    std::optional<DwhHeader> ownHeader;
    std::optional<std::string> origin;

    // -1: not read from the store yet this run.
    std::array<std::atomic<std::int64_t>, kDwhKindCount> nextApiId;
    std::array<std::string, kDwhKindCount> apiIdKeys;  // set with the first number of a kind
    std::atomic<std::int64_t> session{-1};

    std::mutex passedMutex;
    std::set<int> passedThisRun;
};

}  // namespace tt::analytics
