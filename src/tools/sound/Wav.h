#pragma once

// 16-bit PCM mono WAV files: what the synthesiser writes and what its checks read back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tt::tools {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    double seconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<double>(samples.size()) / channels / sampleRate
                   : 0.0;
    }
};

// The complete file: RIFF header, "fmt " chunk, "data" chunk.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// Parses a PCM WAV (skipping unknown chunks); nullopt with a reason for anything else.
std::optional<WavData> decodeWav(const std::vector<std::uint8_t>& bytes,
                                 std::string* error = nullptr);

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);
bool writeFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace tt::tools
