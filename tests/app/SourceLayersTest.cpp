// The source tree's layers: each folder of src/ is one library whose CMake line declares the
// folders it builds on, and each folder of the engine has its own line (tt_engine_folder).
// Every #include must stay within what its folder declares, every declared folder must be used,
// and the declarations form no cycle.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

// Paths in the graphs and in Include are relative to this folder, with forward slashes.
const fs::path kSrc = fs::path(TT_SOURCE_DIR) / "src";

// A file that cannot be opened reads as empty text, so the patterns below find nothing in it.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "platform_engine" names the folder platform/engine.
std::string folderOfTarget(const std::string& name) {
    std::string folder = name;
    // Only the underscore at index 8 becomes a slash; later ones stay part of the folder's name.
    if (folder.rfind("platform_", 0) == 0) folder.replace(8, 1, "/");
    return folder;
}

// Picks this tree's own libraries out of a link line: tt_platform_engine gives platform/engine.
// Keywords such as PUBLIC and outside libraries drop out, as does a tt_ name with no folder under
// src/.
std::set<std::string> ourTargets(const std::string& words) {
    std::set<std::string> out;
    std::istringstream in(words);
    for (std::string word; in >> word;)
        if (word.rfind("tt_", 0) == 0 && fs::is_directory(kSrc / folderOfTarget(word.substr(3))))
            out.insert(folderOfTarget(word.substr(3)));
    return out;
}

// Folder -> declared folders, from tt_add_subsystem lines and the programs' link lines.
Graph declaredLibraries() {
    Graph graph;
    // [^)]* also crosses line breaks, so a list spread over several lines is read whole, up to the
    // first closing parenthesis.
    const std::regex subsystem(R"(tt_add_subsystem\((\w+)([^)]*)\))");
    // The tool's folder builds its commands and two programs (tubes, tubes-engine): it may use
    // what any of them links.
    const std::regex program(
        R"(target_link_libraries\((timbertubes|tubes)(?:_commands|-engine)? (?:PRIVATE|PUBLIC)([^)]*)\))");
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (entry.path().filename() != "CMakeLists.txt") continue;
        const std::string text = readText(entry.path());
        for (std::sregex_iterator m(text.begin(), text.end(), subsystem), end; m != end; ++m)
            graph[folderOfTarget((*m)[1])] = ourTargets((*m)[2]);
        // The pattern captures the name without its suffix, so the lines of tubes, tubes_commands
        // and tubes-engine all merge into the one entry app/tubes.
        for (std::sregex_iterator m(text.begin(), text.end(), program), end; m != end; ++m)
            graph["app/" + std::string((*m)[1])].merge(ourTargets((*m)[2]));
    }
    return graph;
}

Graph declaredEngineFolders() {
    Graph graph;
    const std::string text = readText(kSrc / "platform/engine/CMakeLists.txt");
    const std::regex line(R"(tt_engine_folder\((\w+)([^)]*)\))");
    for (std::sregex_iterator m(text.begin(), text.end(), line), end; m != end; ++m) {
        std::istringstream words((*m)[2].str());
        // The lookup creates the entry even when the line lists no dependencies; the check for
        // undeclared engine folders relies on that. The words are taken as they stand, with no tt_
        // prefix to strip.
        std::set<std::string>& deps = graph[(*m)[1]];
        for (std::string word; words >> word;) deps.insert(word);
    }
    return graph;
}

// The library folder a path under src/ belongs to; the headers at the top of app/ are shared
// by both programs.
std::string libraryOf(const std::string& path) {
    // These folders lie two levels deep and must be tried before the first-segment rule:
    // app/tubes/x.cpp gives app/tubes, while app/x.h gives app.
    for (const char* prefix :
         {"platform/engine/", "platform/foundation/", "app/timbertubes/", "app/tubes/"})
        if (path.rfind(prefix, 0) == 0) return std::string(prefix, std::string(prefix).size() - 1);
    const auto slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

// Empty for a path outside the engine and for a file lying directly in platform/engine/; callers
// take empty as "no engine folder".
std::string engineFolderOf(const std::string& path) {
    const std::string prefix = "platform/engine/";
    if (path.rfind(prefix, 0) != 0) return {};
    const auto rest = path.substr(prefix.size());
    const auto slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

struct Include {
    std::string from;  // the including file, relative to src/
    std::string to;    // the included file, relative to src/
};

// Reads the text without preprocessing, so an include in an inactive #if branch counts too. Only
// quoted paths that exist relative to src/ are kept.
std::vector<Include> includesOfTheTree() {
    std::vector<Include> out;
    // The pattern itself contains )" and so needs the longer raw string delimiter. The anchor at
    // the line's start leaves out includes behind //.
    const std::regex line(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp" && ext != ".c") continue;
        // generic_string gives forward slashes on every platform, which the prefix tests in
        // libraryOf and engineFolderOf need.
        const std::string from = fs::relative(entry.path(), kSrc).generic_string();
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, m, line) && fs::exists(kSrc / m[1].str()))
                out.push_back({from, m[1].str()});
    }
    return out;
}

// One cycle of the graph as "a -> b -> a", or empty.
std::string findCycle(const Graph& graph) {
    // A node not seen yet reads as 0, since operator[] inserts that value.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    // Depth-first search; a std::function because the lambda calls itself by reference.
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        // A folder that is only depended on may have no entry of its own; it then counts as a
        // leaf.
        if (auto it = graph.find(node); it != graph.end()) {
            for (const std::string& next : it->second) {
                // An edge back to a node on the current path closes a cycle. With a -> b and b ->
                // a, the path is a, b when a turns up again, giving "a -> b -> a"; nodes before
                // the repeated one are left out.
                if (state[next] == 1) {
                    auto at = std::find(path.begin(), path.end(), next);
                    for (; at != path.end(); ++at) found += *at + " -> ";
                    found += next;
                    return true;
                }
                if (state[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    // Each unvisited node starts a search, as the graph may fall into parts that do not reach each
    // other.
    for (const auto& [node, deps] : graph)
        if (state[node] == 0 && visit(node)) return found;
    return {};
}

std::string joined(const std::set<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  " + line + "\n";
    return out;
}

TEST(SourceLayers, EveryIncludeStaysWithinItsFolderDeclarations) {
    const Graph libraries = declaredLibraries();
    const Graph engine = declaredEngineFolders();
    // Without these entries nearly every include would be reported; this stops with one clear
    // message instead.
    ASSERT_TRUE(libraries.count("core") && libraries.count("platform/engine") &&
                libraries.count("app/timbertubes"))
        << "the CMake lines were not found";
    std::set<std::string> wrong;
    for (const Include& include : includesOfTheTree()) {
        const std::string from = libraryOf(include.from), to = libraryOf(include.to);
        // Programs may use the shared headers of app/ undeclared, but not the reverse: a header
        // directly in app/ that includes app/tubes/ is still checked.
        if (from != to && !(to == "app" && from.rfind("app/", 0) == 0)) {
            // Only direct declarations count: if a declares b and b declares c, a file in a that
            // includes c is still wrong.
            auto declared = libraries.find(from);
            if (declared == libraries.end() || !declared->second.count(to))
                wrong.insert(include.from + " includes " + include.to + ": " + from +
                             " does not declare " + to);
        }
        // The engine is a single library to the check above, so includes between its folders need
        // this second one.
        const std::string inner = engineFolderOf(include.from), target = engineFolderOf(include.to);
        if (!inner.empty() && !target.empty() && inner != target) {
            auto declared = engine.find(inner);
            if (declared == engine.end() || !declared->second.count(target))
                wrong.insert(include.from + " includes " + include.to + ": engine folder " + inner +
                             " does not declare " + target);
        }
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);
}

TEST(SourceLayers, EveryDeclaredFolderIsUsedAndEveryEngineFolderDeclared) {
    Graph used, usedInEngine;
    for (const Include& include : includesOfTheTree()) {
        // Includes within one folder are recorded too, which does no harm: only declared names are
        // looked up.
        used[libraryOf(include.from)].insert(libraryOf(include.to));
        usedInEngine[engineFolderOf(include.from)].insert(engineFolderOf(include.to));
    }
    std::set<std::string> unused;
    // A dependency that is linked but never included is reported as unused.
    for (const auto& [folder, deps] : declaredLibraries())
        for (const std::string& dep : deps)
            if (!used[folder].count(dep)) unused.insert(folder + " declares " + dep);
    const Graph engine = declaredEngineFolders();
    for (const auto& [folder, deps] : engine)
        for (const std::string& dep : deps)
            if (!usedInEngine[folder].count(dep))
                unused.insert("engine " + folder + " declares " + dep);
    EXPECT_TRUE(unused.empty()) << "declared but no include uses them:\n" << joined(unused);

    std::set<std::string> undeclared;
    // Looks at the folders on disk, so one that no include touches is found as well.
    for (const auto& entry : fs::directory_iterator(kSrc / "platform/engine"))
        if (entry.is_directory() && !engine.count(entry.path().filename().string()))
            undeclared.insert(entry.path().filename().string());
    EXPECT_TRUE(undeclared.empty()) << "engine folders without a tt_engine_folder line:\n"
                                    << joined(undeclared);
}

TEST(SourceLayers, TheDeclarationsFormNoCycle) {
    EXPECT_EQ("", findCycle(declaredLibraries()));
    // A cycle between engine folders cannot show in the library graph, where the engine is one
    // node.
    EXPECT_EQ("", findCycle(declaredEngineFolders()));
}

}  // namespace
