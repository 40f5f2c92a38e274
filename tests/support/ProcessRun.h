#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the real programs from end-to-end tests, the way a shell user would.
namespace tt::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program did not exit normally
    std::string out, err;
};

struct ProcessOptions {
    std::string env;    // put in front of the command, e.g. "TIMBERTUBES_DATA_DIR=/tmp/x"
    std::string input;  // fed on stdin
};

// Arguments are quoted for the shell; stdin, stdout and stderr go through files in `scratch`.
ProcessResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::filesystem::path& scratch, const ProcessOptions& options = {});

std::string shellQuoted(const std::string& arg);
std::string readFile(const std::filesystem::path& file);

}  // namespace tt::test
