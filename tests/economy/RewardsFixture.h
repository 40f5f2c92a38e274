/*
 * Tests write their tables and store values first, then call data() or catalogue(), which build
 * the objects on first use and return the same ones until TearDown() drops them. The catalogue is
 * built from the manager, and both work on the one store that tests also read and write directly.
 */
#pragma once

// A data manager and catalogue over a memory store and a resources folder of the test's own
// tables, with the game log captured.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "sdk/game/GameLog.h"
#include "support/TempDir.h"

namespace tt::economy::test {

class GameLogCapture {
public:
    // The sink holds a pointer to this object, so the destructor has to unhook it before lines
    // goes away.
    GameLogCapture() {
        sdk::GameLog::SetSink(
            [this](sdk::GameLog::Level, const std::string& line) { lines.push_back(line); });
    }
    ~GameLogCapture() { sdk::GameLog::ResetSink(); }
    bool contains(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

class RewardsFixture : public ::testing::Test {
protected:
    // A table under resources/CSV (".txt" added).
    void table(const std::string& name, const std::string& content) {
        write(dir / "CSV" / (name + ".txt"), content);
    }
    void write(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    DataManager& data() {
        if (!manager) {
            manager = std::make_unique<DataManager>(store);
            ProgressionHooks hooks;
            hooks.resources = &resources;
            manager->SetProgressionHooks(hooks);
        }
        return *manager;
    }
    Skin_Theme_Data& catalogue() {
        if (!skins) skins = std::make_unique<Skin_Theme_Data>(store, data(), resources);
        return *skins;
    }
    // The catalogue goes before the manager it was built from. A test may also call this itself,
    // to make the next catalogue() load afresh.
    void TearDown() override {
        skins.reset();
        manager.reset();
    }

    GameLogCapture log;
    tt::test::TempDir dir;
    // Built from dir's path, so it must stay declared after dir.
    platform::Resources resources{dir.path()};
    platform::MemoryStore store;
    std::unique_ptr<DataManager> manager;
    std::unique_ptr<Skin_Theme_Data> skins;
};

}  // namespace tt::economy::test
