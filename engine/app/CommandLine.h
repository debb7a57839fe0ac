#pragma once
// The executable's shared command-line options and how they become the engine's configuration.

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

namespace CLI {
class App;
}

namespace engine {

struct CommandLineOptions {
    bool headless = false;
    double seconds = -1; // negative: until quit
    std::string dataDir; // empty: the user's data folder
    std::uint32_t seed = 12345;
    std::string lang;    // empty: from the environment
};

// Adds --headless, --seconds, --data-dir, --seed and --lang.
void AddCommandLineOptions(CLI::App& app, CommandLineOptions& options);

// The device language as the platform reports it: --lang, else LC_ALL / LC_MESSAGES / LANG
// ("pt_BR.UTF-8" -> "pt-BR"), else "en".
std::string DeviceLanguageFromEnvironment(const std::string& overrideCode);

EngineConfig MakeEngineConfig(const CommandLineOptions& options, const std::string& contentRoot);

} // namespace engine
