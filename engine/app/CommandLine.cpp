/*
 * Turns the program's arguments into an EngineConfig in three steps that must run in order: bind
 * the options to a CommandLineOptions, parse, then check and convert. CLI11 refuses malformed
 * values while parsing; checks that compare options with each other or with the file system wait
 * for the last step, which reports a bad value by throwing std::invalid_argument.
 */
#include "engine/app/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/app/ExitCodes.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PreferencesStore.h"

namespace engine {

// CLI11 throws for --help too, as a ParseError whose exit code is 0, so the code returned by
// exit() separates a help request from a refused option. Every other CLI11 code becomes
// BadCommandLine.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e); // prints the help, or the problem with a pointer to --help
        return code == 0 ? ExitCodes::Success : ExitCodes::BadCommandLine;
    }
}

// CLI11 keeps references to the fields of `o`, so `o` must outlive the parse. `autoplaySkill` is
// never empty and cannot show whether --autoplay was given; its each() callback sets `autoplay`
// for that.
void AddCommandLineOptions(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window on the deterministic virtual clock");
    app.add_option("--seconds", o.seconds, "Stop after this many seconds (default: run until quit)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // A negative time would never be reached: the run would go on for ever.
                const double value = std::strtod(text.c_str(), nullptr);
                // An empty string means accepted. "nan" gets through because nan < 0 is false;
                // CheckOptions refuses it later.
                return value < 0 ? fmt::format("expected a number of seconds, 0 or more, got {}", text) : std::string();
            },
            "SECONDS"));
    app.add_option("--data-dir", o.dataDir, "Folder for the store, logs and reports (default: the user's data folder)");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--lang", o.lang, "Device language code, e.g. en, pt-BR (default: from the environment)");
    app.add_flag("--dev", o.dev, "Developer mode: developer-only objects and tools");
    // Each --command takes exactly one value, so it does not swallow the arguments after it, and
    // take_all keeps the values of all occurrences.
    app.add_option("--command", o.commands, "A developer-console line to run once the game has booted (repeatable; needs --dev)")
        ->expected(1)
        ->take_all();
    app.add_option("--content", o.content, "Folder of the game's content (default: installed next to the program)");
    app.add_option("--input", o.input, "Timed input script (JSON) to play");
    app.add_option("--events", o.events, "Write what happens to this JSON-lines file");
    app.add_option("--screen", o.screen, "Screen size in pixels, WxH (default 1080x1920)");
    app.add_option("--safe-area", o.safeArea,
                   "Insets of a notched phone's screen kept free of controls, in pixels: TOP,RIGHT,BOTTOM,LEFT (default 0,0,0,0)");
    app.add_option("--dpi", o.dpi, "Screen density in dots per inch (default 440)");
    app.add_flag("--fail-on-error", o.failOnError, "End the run with a non-zero exit code at the first error");
    app.add_option("--snapshots", o.snapshots, "Write a world snapshot to the event file every S unscaled seconds");
    // A bare --autoplay plays at the average skill; a skill may follow (--autoplay novice).
    app.add_option("--autoplay", o.autoplaySkill, "Let the player bot play through the touch screen: novice, average (default) or expert")
        ->expected(0, 1)
        ->default_str("average")
        ->check(CLI::IsMember({"novice", "average", "expert"}))
        ->each([&o](const std::string&) { o.autoplay = true; });
    app.add_option("--record", o.record, "Write the input the run applied to this file, as an input script (a replay)");
}

// An override is returned unchanged. Otherwise the first usable variable wins: "de_DE@euro" is cut
// to "de_DE" and becomes "de-DE", while "C.UTF-8" is cut to "C", which names no language, so the
// next variable is tried.
std::string DeviceLanguageFromEnvironment(const std::string& overrideCode) {
    if (!overrideCode.empty()) return overrideCode;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        std::string v(value);
        v = v.substr(0, v.find_first_of(".@"));
        if (v == "C" || v == "POSIX" || v.empty()) continue;
        for (char& c : v)
            if (c == '_') c = '-';
        return v;
    }
    return "en";
}

namespace {

// When both files exist they are compared by identity, so symbolic and hard links to one file
// count as the same. Otherwise the normalized paths are compared, which also works for a file not
// created yet.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) return std::filesystem::equivalent(a, b, ec);
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

void CheckOptions(const CommandLineOptions& options) {
    if (std::isnan(options.seconds))
        throw std::invalid_argument("--seconds: expected a number of seconds, got nan");
    // 0 passes, since it is the field's default and makes MakeEngineConfig keep the
    // configuration's own density.
    if (!std::isfinite(options.dpi) || options.dpi < 0)
        throw std::invalid_argument(fmt::format("--dpi: expected a positive density in dots per inch, got {}", options.dpi));
    if (!options.input.empty() && !options.events.empty() && SameFile(options.input, options.events))
        throw std::invalid_argument(fmt::format(
            "--events: '{}' is the --input script; writing events there would erase it", options.events));
    if (!options.input.empty() && !options.record.empty() && SameFile(options.input, options.record))
        throw std::invalid_argument(fmt::format(
            "--record: '{}' is the --input script; recording there would erase it", options.record));
    if (!options.events.empty() && !options.record.empty() && SameFile(options.events, options.record))
        throw std::invalid_argument(
            fmt::format("--record: '{}' is also the --events file; give each its own file", options.record));
}

// A file the run writes (--events, --record) must be an ordinary file, or none yet, and not one of the
// progress store's: writing a replay over preferences.db, or truncating it at start, loses the player's
// progress; renaming over a device node or writing into a pipe is never what was meant.
void CheckDestination(const char* option, const std::string& file, const std::filesystem::path& dataFolder) {
    if (file.empty()) return;
    std::error_code ec;
    // A missing file is no error here: its status does not count as existing, so a new file is
    // allowed. Links are followed, so a link to a folder is refused like the folder.
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::invalid_argument(fmt::format("{}: '{}' is {}, not a file to write", option, file,
                                                std::filesystem::is_directory(status) ? "a folder" : "a special file"));
    // The suffixes are those of SQLite's write-ahead log, shared memory and rollback journal
    // beside the database. SameFile also matches them by path while they do not exist, so their
    // names stay reserved.
    const std::filesystem::path store = dataFolder / PreferencesStore::DefaultFileName;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (SameFile(file, store.string() + suffix))
            throw std::invalid_argument(fmt::format(
                "{}: '{}' is a file of the progress store; writing there would destroy the saved progress", option, file));
}

// "TOP,RIGHT,BOTTOM,LEFT": four finite pixel counts, 0 or more, that leave some of the screen between them.
SafeAreaInsets ParseSafeArea(const std::string& text, const Vector2& screen) {
    const std::string form = "expected TOP,RIGHT,BOTTOM,LEFT in pixels, e.g. 132,0,102,0";
    float values[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three parts end at a comma and the last takes the rest. In "1,2,3,4,5" the
        // last part is "4,5", where strtod stops at the comma, so a fifth number is refused.
        const std::size_t end = i < 3 ? text.find(',', at) : text.size();
        if (end == std::string::npos) throw std::invalid_argument(fmt::format("--safe-area: {}, got '{}'", form, text));
        const std::string part = text.substr(at, end - at);
        char* stop = nullptr;
        const double value = std::strtod(part.c_str(), &stop);
        // An empty part needs its own test because strtod then stops at the terminator as if all
        // was read; blanks need one because strtod skips leading ones.
        if (part.empty() || *stop != '\0' || part.find_first_of(" \t") != std::string::npos)
            throw std::invalid_argument(fmt::format("--safe-area: {}, got '{}'", form, text));
        static const char* const sides[] = {"top", "right", "bottom", "left"};
        if (!std::isfinite(value) || value < 0)
            throw std::invalid_argument(
                fmt::format("--safe-area: the {} inset must be a number of pixels, 0 or more, got '{}'", sides[i], part));
        values[i] = static_cast<float>(value);
        at = end + 1;
    }
    const SafeAreaInsets insets{values[0], values[1], values[2], values[3]};
    // Insets that just meet are refused too: on a 1080x1920 screen, top 1000 and bottom 920 add up
    // to 1920 and leave no row.
    if (insets.top + insets.bottom >= screen.y || insets.left + insets.right >= screen.x)
        throw std::invalid_argument(fmt::format("--safe-area: '{}' leaves nothing of the {}x{} screen", text,
                                                static_cast<int>(screen.x), static_cast<int>(screen.y)));
    return insets;
}

} // namespace

// The data folder is resolved before the destination checks, which need the store's path. Run
// options such as `headless`, `seconds` and `input` are not copied into the configuration.
EngineConfig MakeEngineConfig(const CommandLineOptions& options, const std::filesystem::path& contentRoot) {
    CheckOptions(options);
    EngineConfig config;
    config.dataRoot = contentRoot;
    config.dataFolder = DataFolder::Resolve(options.dataDir);
    CheckDestination("--events", options.events, config.dataFolder);
    CheckDestination("--record", options.record, config.dataFolder);
    config.seed = options.seed;
    config.deviceLanguage = DeviceLanguageFromEnvironment(options.lang);
    config.developerMode = options.dev;
    config.startupCommands = options.commands;
    if (!options.screen.empty()) {
        // Each side up to what a GL texture holds: a wider screen cannot be drawn, only silently shrunk.
        constexpr long MaxSide = 16384;
        long w = 0, h = 0;
        char x = 0, extra = 0;
        // Exactly three conversions must succeed: "1080x" gives two, and "1080x1920px" gives four
        // because the last %c catches the "p". The width of 11 keeps a long row of digits from
        // overflowing a 64-bit long.
        if (std::sscanf(options.screen.c_str(), "%11ld%c%11ld%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
            w <= 0 || h <= 0)
            throw std::invalid_argument("--screen: expected WxH in pixels, e.g. 1080x1920, got '" + options.screen + "'");
        if (w > MaxSide || h > MaxSide)
            throw std::invalid_argument(
                fmt::format("--screen: '{}' is larger than {} pixels on a side", options.screen, MaxSide));
        config.screenSize = {static_cast<float>(w), static_cast<float>(h)};
    }
    // This must follow the --screen step, because the insets are measured against the final screen
    // size, given or default.
    if (!options.safeArea.empty()) config.safeArea = ParseSafeArea(options.safeArea, config.screenSize);
    if (options.dpi > 0) config.dpi = options.dpi;
    return config;
}

} // namespace engine
