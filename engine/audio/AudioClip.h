#pragma once
// A sound held in memory: mono samples in -1..1 at its own sample rate. Clips come from 16-bit PCM WAV
// files (mono or stereo; stereo is folded to mono), the only format our sound tool writes.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 0;
    std::vector<float> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
};

// Reads a 16-bit PCM WAV file. Throws DataError naming the file and what is wrong with it (not RIFF/WAVE,
// no "fmt " or "data" chunk, another encoding, a truncated chunk).
AudioClip LoadWav(const std::filesystem::path& file, std::string name);
// The same from bytes already read; `file` only names the source in errors.
AudioClip ParseWav(const std::vector<unsigned char>& bytes, const std::string& file, std::string name);

} // namespace engine
