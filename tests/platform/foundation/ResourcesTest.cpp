/*
 * Tests how resource names are built and how they are turned into files. ResourcePath starts from
 * a literal that FixedName checks, grows by numbers and text, and is handed to Resources, which
 * looks under its root folder for a file with an ending that suits the kind asked for. Text from
 * outside goes through child and plus, which can refuse it. The fixture writes a small folder tree
 * for the lookups, and the last two tests cover how locate chooses the root.
 */
#include "platform/foundation/resources/Resources.h"

#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

// Literals are checked when compiled; these would not build as ResourcePath("...").
static_assert(FixedName::valid("CSV/DataSpin"));
// A literal may end in a slash or a space because more is joined on behind it, as in "Level/12"
// and "SkinGamePlay/Beaker 3" below. Outside text gets no such freedom: child and plus refuse
// "trail ".
static_assert(FixedName::valid("Level/"));
static_assert(FixedName::valid("SkinGamePlay/Beaker "));
static_assert(!FixedName::valid("../etc"));
static_assert(!FixedName::valid("/abs"));
static_assert(!FixedName::valid("Level//1"));
static_assert(!FixedName::valid("Level/1.txt"));
static_assert(!FixedName::valid(""));

TEST(ResourcePath, BuildsTheGamesNames) {
    EXPECT_EQ((ResourcePath("Level") / 12).str(), "Level/12");
    // A slash already at the end is not doubled, so both spellings of the folder lead to the same
    // name.
    EXPECT_EQ((ResourcePath("Level/") / 12).str(), "Level/12");
    EXPECT_EQ((ResourcePath("CSV/DataSkinTube") + " " + 1).str(), "CSV/DataSkinTube 1");
    EXPECT_EQ((ResourcePath("Theme/bg") + 1 + "_A").str(), "Theme/bg1_A");
    EXPECT_EQ((ResourcePath("UI/Panel") / "VictoryPanel").str(), "UI/Panel/VictoryPanel");
    EXPECT_EQ((ResourcePath("SkinGamePlay/Beaker ") + 3).str(), "SkinGamePlay/Beaker 3");
    // child and plus return a result that may be empty, hence the arrow; check it before use when
    // the text is not known beforehand.
    EXPECT_EQ(ResourcePath("Localize").child("Japanese")->str(), "Localize/Japanese");
    EXPECT_EQ((ResourcePath("CSV/UnlockProgress") + " " + 2).str(), "CSV/UnlockProgress 2");
    EXPECT_EQ(ResourcePath("Theme/bg").plus("1_B")->str(), "Theme/bg1_B");
}

TEST(ResourcePath, RefusesOutsideTextThatIsNotAPlainName) {
    const char* bad[] = {
        "",       "..",    "../../etc/passwd", "a/b",         "/etc", "x.txt", " lead",
        "trail ", "tab\t", "new\nline",        "caf\xc3\xa9", "a\\b"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ResourcePath("Localize").child(name));
        EXPECT_FALSE(ResourcePath("Theme/bg").plus(name));
    }
    // The length is passed because a plain C string would end at the zero byte and leave "Eng",
    // which is a valid name. With all 8 characters the zero byte itself is what gets refused.
    EXPECT_FALSE(ResourcePath("Localize").child(std::string_view("Eng\0lish", 8)));
    EXPECT_TRUE(ResourcePath("Localize").child("Chinese Simplified_2-b"));
}

class ResourcesInFolder : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "Level");
        std::filesystem::create_directories(root / "Cup");
        std::filesystem::create_directories(root / "Font");
        test::writeFile(root / "Level" / "12.txt", "3,1,1,2");
        // An empty file, to tell "there but empty" from "not there": level 13 must give an empty
        // text, level 99 no text.
        test::writeFile(root / "Level" / "13.txt", "");
        test::writeFile(root / "Cup" / "5.svg", "<svg/>");
        test::writeFile(root / "Cup" / "6.png", "png");
        test::writeFile(root / "Cup" / "6.svg", "<svg/>");
        test::writeFile(root / "Font" / "Latin.otf", "font");
    }
    tt::test::TempDir root;
    // Must stay below root: members are built in order of declaration, and this one reads
    // root.path().
    Resources resources{root.path()};
};

TEST_F(ResourcesInFolder, FindsEachKindByItsExtension) {
    EXPECT_EQ(resources.text(ResourcePath("Level") / 12), "3,1,1,2");
    EXPECT_EQ(resources.text(ResourcePath("Level") / 13), "")
        << "an empty file is there, just empty";
    EXPECT_EQ(resources.picture(ResourcePath("Cup") / 5), root / "Cup" / "5.svg");
    EXPECT_EQ(resources.picture(ResourcePath("Cup") / 6), root / "Cup" / "6.png")
        << "png before svg";
    EXPECT_EQ(resources.font(ResourcePath("Font/Latin")), root / "Font" / "Latin.otf");
}

TEST_F(ResourcesInFolder, MissingOrIncompleteIsEmpty) {
    EXPECT_FALSE(resources.text(ResourcePath("Level") / 99));
    EXPECT_FALSE(resources.text(ResourcePath("Level/")));
    EXPECT_FALSE(resources.picture(ResourcePath("Level") / 12)) << "a text is not a picture";
    EXPECT_FALSE(resources.sound(ResourcePath("Cup") / 5));
    EXPECT_FALSE(resources.file(ResourcePath("Level") / 12, "/../secret.txt"));
    EXPECT_FALSE(Resources().text(ResourcePath("Level") / 12)) << "no folder at all";
}

TEST(Resources, LocateHonoursTheEnvironmentOverride) {
    tt::test::TempDir root;
    test::ScopedEnv env("TIMBERTUBES_RESOURCES", root.path().string());
    EXPECT_EQ(Resources::locate().root(), root.path());
}

TEST(Resources, LocateFallsBackToTheSourceTree) {
    test::ScopedEnv env("TIMBERTUBES_RESOURCES", "/no/such/folder");
    auto found = Resources::locate().root();
    // Without a resources folder in the source tree there is nothing definite to compare with, so
    // the test then checks only that locate returns.
    if (std::filesystem::is_directory(std::filesystem::path(TT_SOURCE_DIR) / "resources")) {
        EXPECT_EQ(found, std::filesystem::path(TT_SOURCE_DIR) / "resources");
    }
}

}  // namespace
}  // namespace tt::platform
