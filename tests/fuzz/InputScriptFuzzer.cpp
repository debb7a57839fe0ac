// An input script file through the loader and, when it loads, played into a bare engine frame by
// frame until its last action: any file is played or refused with a DataError naming the action.

#include <algorithm>

#include "FuzzSupport.h"
#include "engine/automation/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/data/DataError.h"

namespace {

struct Fixture {
    fuzz::Scratch scratch{"input-script"};
    std::filesystem::path file = scratch.Dir() / "script.json";
    Fixture() {
        fuzz::SilenceLog();
        std::filesystem::create_directories(scratch.Dir() / "content" / "scenes");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fuzz::WriteFile(fixture.file, data, size);
    engine::InputScript script;
    try {
        script = engine::InputScript::Load(fixture.file);
    } catch (const engine::DataError&) {
        return 0;
    }
    engine::EngineConfig config;
    config.dataRoot = fixture.scratch.Dir() / "content";
    engine::Engine engine(config);
    engine::InputScriptPlayer player(engine, std::move(script),
                                     {[](const std::string&) { return false; }, [](const std::string&) {}});
    // Frames of 1/60 s up to a bounded number; a far-off action is reached by one long jump.
    const double frame = 1.0 / 60;
    double now = 0;
    for (int i = 0; i < 600 && !player.Finished(); ++i) {
        player.Advance(now);
        engine.Frame(frame, now);
        now += i == 300 ? 1e6 : frame;
    }
    return 0;
}
