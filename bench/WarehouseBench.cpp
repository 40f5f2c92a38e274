// The warehouse client where a player would feel it: how long quitting takes while a record's
// send is stuck in the TLS handshake (a server that accepts and never answers), and how long
// saving and loading 100 kept records takes on a real SQLite store (main-thread work at a stop
// and at a continue).
//   bench_WarehouseBench
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/DwhMessageContext.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/SqliteStore.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselRuntime.h"

namespace {

using namespace tt;

// SetIterationTime takes seconds as a double, so clock differences pass through here first; 250 ms
// becomes 0.25.
double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Accepts connections on 127.0.0.1 and never says a word.
class SilentServer {
public:
    // The address is zeroed, so it asks for port 0 and the system picks a free one, which
    // getsockname then reads back for origin(). The thread starts last, when the listener is
    // already set up.
    SilentServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] {
            while (true) {
                // Blocks until a client connects. The destructor's shutdown of the listener makes
                // this call fail, and that negative result is the thread's only way out.
                const int client = ::accept(listener, nullptr, nullptr);
                if (client < 0) return;
                accepted.fetch_add(1);
                // The socket stays open on purpose: closing it would end the client's handshake
                // with an error instead of leaving it waiting.
                held.push_back(client);
            }
        });
    }
    ~SilentServer() {
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        // The join must come before the loop over held, which has no lock; once the thread has
        // ended, nothing else can touch the vector.
        acceptor.join();
        for (int client : held) ::close(client);
    }
    std::string origin() const { return "https://127.0.0.1:" + std::to_string(port); }
    int connections() const { return accepted.load(); }

private:
    int listener = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<int> held;  // the acceptor's only
    // Atomic because the benchmark thread polls the count while the acceptor raises it.
    std::atomic<int> accepted{0};
};

// Wipes the directory first, so that records left by an earlier iteration or run can't add to the
// ones being measured.
std::unique_ptr<platform::SqliteStore> freshStore(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return platform::SqliteStore::open(dir / "store.db");
}

// No start delay, no gap between sends and a 5 ms flush period keep the wait for a send short.
analytics::DWHLog::Options quickOptions(std::string origin) {
    analytics::DWHLog::Options options;
    options.settings.baseUrl = std::move(origin);
    options.settings.startDelay = std::chrono::milliseconds(0);
    options.settings.flushPeriod = std::chrono::milliseconds(5);
    options.settings.sendGap = std::chrono::milliseconds(0);
    return options;
}

// Settings shared by the whole process. Both benchmarks call this before creating a client, since
// a filter may run either one alone.
void quiet() {
    platform::setLogLevel(spdlog::level::off);
    sdk::TesselLogUtils::SetSink([](sdk::TesselLogUtils::Level, const std::string&) {});
    analytics::DwhHeader header;
    header.GameId = "com.timbertubes.game";
    header.GameName = "timber tubes";
    header.Platform = "linux";
    header.AppVersion = "0.1.0";
    header.DeviceId = "bench-device";
    header.AccountId = header.DeviceId;
    header.InstallDay = "2026-12-30";
    analytics::DwhMessageContext::setStaticHeader(header);
}

// From the stop and quit notifications to the client and runtime gone, with a send stuck.
void BM_QuitWithASendStuckInTls(benchmark::State& state) {
    quiet();
    SilentServer server;
    const std::filesystem::path dir = "/tmp/tt_warehouse_bench_quit";
    for (auto _ : state) {
        auto store = freshStore(dir);
        auto runtime = std::make_unique<sdk::TesselRuntime>(*store);
        auto client = analytics::DWHLog::Create(quickOptions(server.origin()));
        // The server outlives the iterations and its count only grows, so each one waits for a
        // rise: starting from 2, it waits for 3.
        const int before = server.connections();
        client->SessionLog(1, 30, "Campaign", {});
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.connections() == before && std::chrono::steady_clock::now() < giveUp) {
            // Each pass hands the runtime a step of 1.0 while only about a millisecond really goes
            // by, so its time runs ahead of the clock.
            runtime->update(1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (server.connections() == before) {
            state.SkipWithError("the send never started");
            return;
        }
        // A connection is counted once TCP is up, which can be before the client has begun TLS;
        // the pause lets it get there.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // well inside the handshake
        const auto t0 = std::chrono::steady_clock::now();
        runtime->onPause(true);
        runtime->onQuit();
        // The client goes before the runtime, and the store, declared first, outlives both.
        client.reset();
        runtime.reset();
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
    }
}
// Manual time leaves the store setup, the wait for the connection and the 50 ms pause out of the
// result.
BENCHMARK(BM_QuitWithASendStuckInTls)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// 100 kept session records written at a stop, then read back at the next run's start.
void BM_SaveAndLoadKeptRecords(benchmark::State& state) {
    quiet();
    const std::filesystem::path dir = "/tmp/tt_warehouse_bench_save";
    // Argument 0 times save(), argument 1 times load(); each iteration reports just one of them.
    const bool load = state.range(0) == 1;
    for (auto _ : state) {
        auto store = freshStore(dir);
        {
            // No origin: nothing is sent, every record stays kept.
            auto runtime = std::make_unique<sdk::TesselRuntime>(*store);
            auto client = analytics::DWHLog::Create(quickOptions(""));
            for (int i = 0; i < 100; ++i) client->SessionLog(1, 10 + i, "Campaign", {});
            const auto t0 = std::chrono::steady_clock::now();
            // When loading is measured, no explicit save is made here; writing the records is left
            // to the pause, quit and teardown that close this block.
            if (!load) client->save();
            const auto took = std::chrono::steady_clock::now() - t0;
            if (!load) state.SetIterationTime(seconds(took));
            runtime->onPause(true);
            runtime->onQuit();
        }
        if (load) {
            // The first client and runtime are already destroyed, so this pair starts over the
            // same open store as a new run would.
            auto runtime = std::make_unique<sdk::TesselRuntime>(*store);
            auto client = analytics::DWHLog::Create(quickOptions(""));
            const auto t0 = std::chrono::steady_clock::now();
            client->load();
            state.SetIterationTime(seconds(std::chrono::steady_clock::now() - t0));
            // Guards the figure: a load that brought back fewer than the 100 records would look
            // fast for the wrong reason.
            if (client->waitingCount() < 100) state.SkipWithError("records were not kept");
            runtime->onPause(true);
            runtime->onQuit();
        }
    }
}
BENCHMARK(BM_SaveAndLoadKeptRecords)
    ->ArgName("load")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
