/*
 * Turns the bytes of a WAV file into a mono AudioClip. LoadWav reads the whole file into memory
 * and hands it to ParseWav, which walks the chunks in file order and steps over the ones it does
 * not use. The format chunk has to come before the data chunk, and the first data chunk ends the
 * walk. Problems found on the way leave as a DataError.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/data/DataError.h"

namespace engine {
namespace {

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// Low byte first: 0x44 0xAC gives 0xAC44, 44100. The caller checks that the bytes exist.
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

} // namespace

AudioClip ParseWav(const std::vector<unsigned char>& bytes, const std::string& file, std::string name) {
    auto fail = [&](const std::string& field, const std::string& problem) { throw DataError(file, field, problem); };
    // The length test comes first, so the two tags are only read when present.
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        fail("/", "not a RIFF/WAVE file");
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) fail("/" + id, "chunk runs past the end of the file");
        if (id == "fmt ") {
            if (size < 16) fail("/fmt", "format chunk shorter than 16 bytes");
            if (U16(bytes, body) != 1) fail("/fmt/format", "only PCM (format 1) is read");
            channels = U16(bytes, body + 2);
            // A value too large for int turns negative here and fails the range check below.
            rate = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            if (bits != 16) fail("/fmt/bitsPerSample", "only 16-bit samples are read, found " + std::to_string(bits));
            if (channels < 1 || channels > 2) fail("/fmt/channels", "expected 1 or 2, found " + std::to_string(channels));
            if (rate < 8000 || rate > 96000) fail("/fmt/sampleRate", "out of range: " + std::to_string(rate));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) fail("/data", "data chunk before the format chunk");
            AudioClip clip{std::move(name), rate, {}};
            // Whole frames only: 10 bytes of stereo make 2 frames of 4 bytes, and the rest is
            // dropped.
            const std::size_t frames = size / (2u * static_cast<std::size_t>(channels));
            clip.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                float sum = 0;
                // The cast to int16_t brings the sign back. Channels are averaged: 16384 and 0
                // give 0.5 and 0, so 0.25.
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<std::int16_t>(U16(bytes, body + (i * channels + c) * 2)) / 32768.0f;
                clip.samples[i] = sum / static_cast<float>(channels);
            }
            return clip;
        }
        // Chunks start at even offsets: a 5-byte body is followed by one padding byte.
        at = body + size + (size & 1);
    }
    fail(haveFormat ? "/data" : "/fmt", "chunk missing");
    return {};
}

AudioClip LoadWav(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string(), "/", "cannot be opened");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, file.string(), std::move(name));
}

} // namespace engine
