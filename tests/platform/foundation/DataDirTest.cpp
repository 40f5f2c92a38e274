/*
 * Builds a temp folder and an environment for each case, then checks which folder resolveDataDir
 * picks, that it exists and what its permissions are. The choice falls through the command line,
 * TIMBERTUBES_DATA_DIR, XDG_DATA_HOME and HOME, passing over empty values and a relative XDG path.
 * A folder made on the way is open to its owner only, while one that already exists keeps its
 * mode.
 */
#include "platform/foundation/store/DataDir.h"

#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

using test::ScopedEnv;

struct Case {
    const char* name;
    // No value means not given at all, an empty string means given but empty; both fall through to
    // the next source.
    std::optional<std::string> cli, dataDir, xdg;
    const char* expected;  // below the temp folder; HOME is the temp folder's "home"
};

TEST(DataDir, FirstOfCliEnvironmentXdgHome) {
    const Case cases[] = {
        {"cli wins", "cli", "env", "/XDG", "cli"},
        {"environment next", std::nullopt, "env", "/XDG", "env"},
        {"empty cli is skipped", "", "env", std::nullopt, "env"},
        {"xdg data home", std::nullopt, std::nullopt, "/XDG", "xdg/timbertubes"},
        {"empty environment is skipped", std::nullopt, "", "/XDG", "xdg/timbertubes"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "relative",
         "home/.local/share/timbertubes"},
        {"home last", std::nullopt, std::nullopt, std::nullopt, "home/.local/share/timbertubes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tt::test::TempDir root;
        auto under = [&](const std::optional<std::string>& value) -> std::optional<std::string> {
            // "/XDG" becomes the temp folder's xdg and "cli" its cli. Absent, empty and "relative"
            // values pass through unchanged, because those forms are themselves what their cases
            // test.
            if (!value || value->empty() || value == "relative") return value;
            std::string name = *value == "/XDG" ? "xdg" : *value;
            return (root / name).string();
        };
        ScopedEnv home("HOME", (root / "home").string());
        ScopedEnv env("TIMBERTUBES_DATA_DIR", under(c.dataDir));
        ScopedEnv xdg("XDG_DATA_HOME", under(c.xdg));

        auto dir = resolveDataDir(under(c.cli));
        ASSERT_TRUE(dir);
        EXPECT_EQ(*dir, root / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(*dir)) << "created when missing";
        EXPECT_EQ(test::permissions(*dir), 0700u);
    }
}

TEST(DataDir, AFolderThatCannotBeMadeIsRefused) {
    tt::test::TempDir root;
    // A regular file in the middle of the path stops any folder being made below it, whatever
    // rights the test runs with.
    test::writeFile(root / "file", "x");
    EXPECT_FALSE(resolveDataDir((root / "file" / "saves").string()));
}

TEST(DataDir, AnExistingFolderIsUsedAsItIs) {
    tt::test::TempDir root;
    // The chmod fixes the mode outright, since the one create_directory gives depends on the
    // umask.
    std::filesystem::create_directory(root / "saves");
    ::chmod((root / "saves").c_str(), 0755);
    auto dir = resolveDataDir((root / "saves").string());
    ASSERT_TRUE(dir);
    EXPECT_EQ(test::permissions(*dir), 0755u) << "a folder the player made is not changed";
}

}  // namespace
}  // namespace tt::platform
