#include "game/boot/GameApplication.h"

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/GameTypes.h"

namespace Velmora {
namespace {

engine::Task<> OpenBootScene(engine::Engine& engine, std::string bootScene) {
    co_await engine.Scenes().LoadSceneAdditive(bootScene);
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
