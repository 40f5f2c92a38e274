// tubes synth-sounds --out DIR [--max-pour N]: writes the game's sound clips (16-bit mono WAV,
// 22050 Hz) and their "sounds.json" manifest into DIR. The same command always writes the same
// bytes; the clips in resources/Sound come from `tubes synth-sounds --out resources/Sound`.
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/tubes/Commands.h"
#include "tools/sound/SoundBank.h"

namespace tt::tubes {
namespace {

struct SoundOptions {
    std::string out;
    int maxPour = tools::kDefaultMaxPour;
};

void runSynthSounds(const SoundOptions& options) {
    if (options.maxPour < 1 || options.maxPour > 32)
        throw BadInput{"--max-pour must be between 1 and 32"};
    std::string error;
    auto written = tools::writeSoundBank(options.out, options.maxPour, &error);
    if (!written) throw Failure{error};
    nlohmann::json files = nlohmann::json::array();
    std::size_t total = 0;
    for (const auto& clip : *written) {
        files.push_back({{"file", clip.file}, {"bytes", clip.bytes}, {"seconds", clip.seconds}});
        total += clip.bytes;
    }
    std::cout
        << nlohmann::json{{"out", options.out}, {"files", files}, {"totalBytes", total}}.dump()
        << '\n';
}

}  // namespace

void addSoundCommands(CLI::App& app) {
    auto options = std::make_shared<SoundOptions>();
    auto* command =
        app.add_subcommand("synth-sounds", "Write the game's synthesised sound clips as WAV files");
    command
        ->add_option("--out", options->out, "Folder to write into (resources/Sound for the game)")
        ->required();
    command->add_option("--max-pour", options->maxPour,
                        "Largest pour, in units: writes pour_1 .. pour_N");
    command->callback([options] { runSynthSounds(*options); });
}

}  // namespace tt::tubes
