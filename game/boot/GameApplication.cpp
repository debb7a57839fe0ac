#include "game/boot/GameApplication.h"

#include <exception>

#include "engine/app/ExitCodes.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/GameTypes.h"

namespace Velmora {
namespace {

// Without its boot scene the game cannot run: the run ends with the start-failed exit code.
engine::Task<> OpenBootScene(engine::Engine& engine, std::string bootScene) {
    std::string error;
    try {
        co_await engine.Scenes().LoadSceneAdditive(bootScene);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (error.empty()) co_return;
    // Asked first, so that --fail-on-error, which ends the run at this line, keeps this code.
    engine.RequestQuit(engine::ExitCodes::StartFailed);
    engine::Log::Error("The game could not start: {}", error);
}

} // namespace

void RegisterGameTypesOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGameTypes(engine::TypeRegistry::Global());
}

void StartApplication(engine::Engine& engine, const std::string& bootScene) {
    RegisterGameTypesOnce();
    engine::di::EnableSceneContexts(engine);
    engine::Spawn(OpenBootScene(engine, bootScene));
}

} // namespace Velmora
