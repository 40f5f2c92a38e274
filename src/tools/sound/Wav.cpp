/*
 * Builds 16-bit mono PCM WAV data in memory, parses it back, and moves whole files between disk
 * and byte vectors. Numbers are put together byte by byte, lowest first, so the result does not
 * depend on the machine's byte order. The get and tag helpers do no bounds checks; decodeWav
 * checks the sizes before it calls them. It walks the chunks in file order and returns at the
 * first data chunk.
 */
#include "tools/sound/Wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace tt::tools {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xff));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    // Each byte is widened before its shift, so the top one does not run into the sign bit of an
    // int.
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 |
           static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::uint16_t get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

bool tagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}

// Lets decodeWav report and leave in one return; error may be null.
std::optional<WavData> fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after the first 8 bytes: 100 samples make 200 data bytes, 236 here and a
    // file of 244.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes per mono sample: 44100 Hz gives 88200. The next two fields
    // are bytes per frame and bits per sample.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t sample : samples) put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::optional<WavData> decodeWav(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE"))
        return fail(error, "not a RIFF WAVE file");
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a tail ends the walk.
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = get32(bytes, at + 4);
        std::size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) return fail(error, "chunk runs past the end of the file");
        if (tagAt(bytes, at, "fmt ")) {
            // The last field read below ends at byte 16 of the body.
            if (size < 16) return fail(error, "short fmt chunk");
            if (get16(bytes, body) != 1) return fail(error, "not PCM");
            wav.channels = get16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(get32(bytes, body + 4));
            wav.bitsPerSample = get16(bytes, body + 14);
            if (wav.bitsPerSample != 16) return fail(error, "not 16-bit");
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            if (!haveFormat) return fail(error, "data before fmt");
            if (size % 2 != 0) return fail(error, "odd data size");
            // Counts samples over all channels, not frames: 200 stereo samples are 100 frames,
            // which is why WavData::seconds divides by channels.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(get16(bytes, body + 2 * i));
            return wav;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size % 2);
    }
    return fail(error, "no data chunk");
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector; nullopt means it could not be opened.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

bool writeFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // Opening already discards the old content, even if the write then fails.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace tt::tools
