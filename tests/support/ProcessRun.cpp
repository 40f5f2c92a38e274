/*
 * Runs a program through the system shell with its three standard streams redirected to files,
 * then reads the output files back.
 */
#include "support/ProcessRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include <sys/wait.h>

namespace tt::test {

// Inside single quotes only the quote itself is special, so it closes, escapes and reopens: it's
// becomes 'it'\''s'.
std::string shellQuoted(const std::string& arg) {
    std::string result = "'";
    for (char c : arg) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ProcessResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch, const ProcessOptions& options) {
    const auto in = scratch / "process.in", out = scratch / "process.out",
               err = scratch / "process.err";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // program starts. Runs sharing a scratch folder reuse these files and must not overlap.
    std::ofstream(in) << options.input;
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on chains of temporaries here.
    std::string command = options.env;
    // Words added here are quoted; options.env is not, or the shell would not read it as an
    // assignment.
    const auto add = [&command](std::string_view prefix, const std::string& word) {
        command.append(prefix);
        command.append(shellQuoted(word));
    };
    add(" ", binary);
    for (const auto& arg : args) add(" ", arg);
    add(" <", in.string());
    add(" >", out.string());
    add(" 2>", err.string());
    const int status = std::system(command.c_str());
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

}  // namespace tt::test
