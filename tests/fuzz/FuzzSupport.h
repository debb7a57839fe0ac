#pragma once
// Shared by the fuzz programs: a private scratch folder (in memory when /dev/shm exists, so the
// file each input is written to costs no disk) and a quiet log (bad input is logged by design).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/log/Log.h"

namespace fuzz {

// A folder of this process, removed when the program ends.
class Scratch {
public:
    explicit Scratch(std::string_view name) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                   : std::filesystem::temp_directory_path();
        _dir = base / ("velmora-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir, ec);
        std::filesystem::create_directories(_dir);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

// A property of the program broke for this input: says which, then ends the run as a crash.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

inline void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Every message of the engine and the game goes nowhere, unless VELMORA_FUZZ_LOG is set (to read
// what the program said about a crashing input).
inline void SilenceLog() {
    if (!std::getenv("VELMORA_FUZZ_LOG")) engine::Log::ClearSinks();
}

} // namespace fuzz
