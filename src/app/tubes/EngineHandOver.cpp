// `tubes`'s side of the engine commands: the command line has been parsed (so usage errors and
// --help are answered here, exactly as tubes-engine would); the work is handed to tubes-engine
// beside this program, which replaces this process with the same arguments, streams and exit code.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"

namespace tt::tubes {

namespace {

void handOver() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path engine =
        (error ? std::filesystem::path(commandLine()[0]).parent_path() : self.parent_path()) /
        "tubes-engine";
    std::cout.flush();
    std::cerr.flush();
    ::execv(engine.c_str(), commandLine());
    throw Failure{"cannot start " + engine.string() + ": " + std::strerror(errno)};
}

}  // namespace

void runPictureToLevel(const PictureArgs&) { handOver(); }
void runPickColour(const PickArgs&) { handOver(); }
void runDaily(const DailyOptions&) { handOver(); }
void runSpin(const SpinOptions&) { handOver(); }

}  // namespace tt::tubes
