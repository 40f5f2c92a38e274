/*
 * Gives the localisation tests a shared base: a path to the shipped resources, a file writer, a
 * recorder for game log lines, and a fixture that owns the manager over an in-memory store. A test
 * calls make() before it uses the manager, because the pointer is null until then. The store
 * belongs to the fixture, so text saved there reaches whichever manager is made next.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localisation/LocalizeManager.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "sdk/game/GameLog.h"
#include "support/TempDir.h"

namespace tt::localisation::test {

inline std::filesystem::path shippedResources() {
    return std::filesystem::path(TT_SOURCE_DIR) / "resources";
}

inline void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Captures the game log for one test.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so the capture must stay where it was built until
        // the destructor resets the sink.
        sdk::GameLog::SetSink(
            [this](sdk::GameLog::Level, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { sdk::GameLog::ResetSink(); }
    bool contains(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A fresh manager over a memory store and the given resources (the shipped ones by default).
class ManagerFixture : public ::testing::Test {
protected:
    void make(Language device, std::filesystem::path root = shippedResources()) {
        manager.reset();
        manager =
            std::make_unique<LocalizeManager>(store, platform::Resources(std::move(root)), device);
    }
    // TearDown() runs before members are destroyed, so the manager goes while a derived fixture's
    // scene still exists.
    void TearDown() override { manager.reset(); }

    LogCapture log;
    platform::MemoryStore store;
    std::unique_ptr<LocalizeManager> manager;
};

}  // namespace tt::localisation::test
