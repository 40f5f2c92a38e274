/*
 * Checks the folder class that stores levels as text files under plain names, using real files in
 * a temporary directory. Saving, reading and deleting take a name, not a path, and report failure
 * in their result. The tests place files outside the folder, or odd entries inside it, and then
 * check that these are neither touched nor listed.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"
#include "tools/editor/LevelFolder.h"

namespace tt::tools {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders too, so a name such as "Sub/deep.txt" can be written directly.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(LevelFolder, NamesAreShortPlainWords) {
    for (const char* good : {"my_level", "level5", "A-1", "x"}) {
        EXPECT_TRUE(LevelFolder::ValidName(good)) << good;
    }
    // All its characters are plain letters, so 65 of them can be refused for length alone.
    const std::string tooLong(65, 'a');
    for (const std::string& bad : {std::string(), tooLong, std::string("../escape"),
                                  std::string("a/b"), std::string("a b"), std::string("..")}) {
        EXPECT_FALSE(LevelFolder::ValidName(bad)) << bad;
    }
}

TEST(LevelFolder, SaveReadDeleteInOneFolder) {
    test::TempDir dir;
    const LevelFolder folder(dir / "Level");
    const FileResult saved = folder.Save("my_level", "1122;2211;");
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ("Saved.", saved.message);
    // The folder did not exist before, so Save has to create it. It also ends the text with a line
    // break, which Read hands back unchanged.
    EXPECT_EQ("1122;2211;\n", test::readFile(dir / "Level" / "my_level.txt"));
    EXPECT_EQ("1122;2211;\n", folder.Read("my_level").text);
    EXPECT_EQ((std::vector<std::string>{"my_level"}), folder.List());
    ASSERT_TRUE(folder.Delete("my_level").ok);
    EXPECT_FALSE(fs::exists(dir / "Level" / "my_level.txt"));
    EXPECT_TRUE(folder.List().empty());
}

TEST(LevelFolder, TypedNamesNeverReachOtherFiles) {
    test::TempDir dir;
    write(dir / "outside.txt", "keep");
    const LevelFolder folder(dir / "Level");
    // With .txt added, "../outside" would resolve to the file written above, and the last name
    // reaches the same place through a subfolder.
    for (const char* name : {"../outside", "/tmp/x", "..", "sub/../../outside"}) {
        const FileResult saved = folder.Save(name, "1;1");
        EXPECT_FALSE(saved.ok) << name;
        EXPECT_FALSE(folder.Read(name).ok) << name;
        EXPECT_FALSE(folder.Delete(name).ok) << name;
    }
    EXPECT_EQ("keep", test::readFile(dir / "outside.txt"));
}

TEST(LevelFolder, ALinkOutOfTheFolderIsRefused) {
    test::TempDir dir;
    write(dir / "secret.txt", "keep");
    write(dir / "Level" / "1.txt", "12;21");
    // The name "link" is valid and the link lies inside the folder, so checking the name is not
    // enough. Saving through the link would overwrite the file it points to.
    fs::create_symlink(dir / "secret.txt", dir / "Level" / "link.txt");
    const LevelFolder folder(dir / "Level");
    EXPECT_FALSE(folder.Save("link", "0;0").ok);
    EXPECT_FALSE(folder.Delete("link").ok);
    EXPECT_EQ("keep", test::readFile(dir / "secret.txt"));
}

TEST(LevelFolder, ListsOnlyItsOwnLevelFiles) {
    test::TempDir dir;
    for (const char* name : {"level5.txt", "test.txt", "10.txt", "2.txt", "par.csv",
                             "notes.md", "Sub/deep.txt", "bad name.txt"}) {
        write(dir / "Level" / name, "1;1");
    }
    // A directory whose name ends in .txt must not pass for a level.
    fs::create_directories(dir / "Level" / "folder.txt");
    const LevelFolder folder(dir / "Level");
    // Numbers come first and in order of value, so 2 precedes 10, where a plain text sort would
    // put "10" first. Words follow alphabetically. Other extensions, files in subfolders and names
    // with a space are left out.
    EXPECT_EQ((std::vector<std::string>{"2", "10", "level5", "test"}), folder.List());
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(LevelFolder(dir / "missing").List().empty());
}

TEST(LevelFolder, DeletingAMissingFileSaysSo) {
    test::TempDir dir;
    const LevelFolder folder(dir.path());
    const FileResult result = folder.Delete("never_saved");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(std::string::npos, result.message.find("never_saved")) << result.message;
}

}  // namespace
}  // namespace tt::tools
