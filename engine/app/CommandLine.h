#pragma once
// The executable's shared command-line options and how they become the engine's configuration.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
    bool dev = false;    // developer-only objects and tools
    std::vector<std::string> commands; // --command LINE (repeatable): console lines run once booted, in order
    std::string content; // --content: the authored content folder (empty: found, see ContentFolder.h)
    // Automation (headless or in the window).
    std::string input;   // a timed input script (JSON)
    std::string events;  // the JSON-lines event file to write
    std::string screen;  // "WxH" in pixels
    std::string safeArea; // "TOP,RIGHT,BOTTOM,LEFT" insets in pixels (a notched phone)
    float dpi = 0;       // 0: the default
    bool failOnError = false;
    double snapshots = 0; // --snapshots S: a world snapshot every S unscaled seconds (0: none)
    bool autoplay = false; // --autoplay [SKILL]: the player bot plays through the touch screen
    std::string autoplaySkill = "average"; // its skill: novice, average or expert
    std::string record;    // --record FILE: the input the run applied, written as an input script
};

// Parses the command line of any of our programs: nothing to go on with, else the exit code to end with
// at once: 0 after --help (printed), ExitCodes::BadCommandLine after a refused option (CLI11's message
// on stderr; CLI11's own codes are not ours).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

// Adds --headless, --seconds, --data-dir, --seed, --lang, --dev, --command, --content, --input, --events, --screen,
// --safe-area, --dpi, --fail-on-error, --snapshots, --autoplay and --record.
void AddCommandLineOptions(CLI::App& app, CommandLineOptions& options);

// The device language as the platform reports it: --lang, else LC_ALL / LC_MESSAGES / LANG
// ("pt_BR.UTF-8" -> "pt-BR"), else "en".
std::string DeviceLanguageFromEnvironment(const std::string& overrideCode);

// Throws std::invalid_argument naming the option for a malformed --screen or --safe-area (not four
// numbers, a negative or non-finite inset, insets that leave nothing of the screen), a --seconds that is not a
// number, a --dpi that is not a positive number, or --events or --record naming the --input script
// (writing them would wipe the script before it is read) or each other.
EngineConfig MakeEngineConfig(const CommandLineOptions& options, const std::filesystem::path& contentRoot);

} // namespace engine
