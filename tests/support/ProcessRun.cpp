#include "support/ProcessRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tt::test {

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
    const auto in = scratch / "process.in", out = scratch / "process.out", err = scratch / "process.err";
    std::ofstream(in) << options.input;
    std::string command = options.env + " " + shellQuoted(binary);
    for (const auto& arg : args) command += " " + shellQuoted(arg);
    command += " <" + shellQuoted(in.string()) + " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int status = std::system(command.c_str());
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

} // namespace tt::test
