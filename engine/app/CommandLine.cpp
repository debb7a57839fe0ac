#include "engine/app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/prefs/DataFolder.h"

namespace engine {

void AddCommandLineOptions(CLI::App& app, CommandLineOptions& o) {
    app.add_flag("--headless", o.headless, "Run without a window on the deterministic virtual clock");
    app.add_option("--seconds", o.seconds, "Stop after this many seconds (default: run until quit)");
    app.add_option("--data-dir", o.dataDir, "Folder for the store, logs and reports (default: the user's data folder)");
    app.add_option("--seed", o.seed, "Seed of the random generator");
    app.add_option("--lang", o.lang, "Device language code, e.g. en, pt-BR (default: from the environment)");
}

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

EngineConfig MakeEngineConfig(const CommandLineOptions& options, const std::string& contentRoot) {
    EngineConfig config;
    config.dataRoot = contentRoot;
    config.dataFolder = DataFolder::Resolve(options.dataDir);
    config.seed = options.seed;
    config.deviceLanguage = DeviceLanguageFromEnvironment(options.lang);
    return config;
}

} // namespace engine
