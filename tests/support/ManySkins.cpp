/*
 * Builds a resource folder that links to the shipped files but has its own unlock table and skin
 * pictures.
 */
#include "support/ManySkins.h"

#include <fstream>
#include <string>

namespace tt::test {

void WriteResourcesWithManySkins(const std::filesystem::path& root, int skins) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(TT_SOURCE_DIR) / "resources";
    fs::create_directories(root / "CSV");
    fs::create_directories(root / "SkinTube");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "CSV" && entry.path().filename() != "SkinTube")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    // CSV is a real folder with linked entries. The table is left out, as writing through a link
    // would change the shipped one.
    for (const auto& entry : fs::directory_iterator(shipped / "CSV"))
        if (entry.path().filename() != "UnlockProgress.txt")
            fs::create_symlink(entry.path(), root / "CSV" / entry.path().filename());
    std::string table = "Level,Item\n1,Theme_1\n25,Theme_2\n75,Theme_3\n1,Skin_1\n";
    // Skin 1 is already in the header, as 3(k - 1) would put it at level 0. Skin 5 gets level 12
    // and picture 2.svg.
    for (int id = 1; id <= skins; ++id) {
        if (id > 1) table += std::to_string(3 * (id - 1)) + ",Skin_" + std::to_string(id) + "\n";
        fs::create_symlink(shipped / "SkinTube" / (std::to_string(1 + (id - 1) % 3) + ".svg"),
                           root / "SkinTube" / (std::to_string(id) + ".svg"));
    }
    std::ofstream(root / "CSV" / "UnlockProgress.txt") << table;
}

}  // namespace tt::test
