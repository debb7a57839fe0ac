#include "game/boot/CoreInstaller.h"

#include <stdexcept>

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/FixedStepSystems.h"
#include "game/boot/GameController.h"
#include "game/boot/VariableStepSystems.h"
#include "game/ecs/binding/ComponentCacheInstaller.h"
#include "game/ecs/binding/SceneObjectEntityInstaller.h"
#include "game/flow/state/GameStateInstaller.h"
#include "game/flow/timers/TimerInstaller.h"
#include "game/meta/storage/SaveInstaller.h"
#include "game/meta/storage/StorageInstaller.h"

namespace Velmora {
namespace {

GameController* FindGameController() {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects())
            if (auto* controller = root->GetComponentInChildren<GameController>(true)) return controller;
    return nullptr;
}

} // namespace

void CoreInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    container.Bind<VariableStepSystems>().AsSingle();
    container.Bind<FixedStepSystems>().AsSingle();
    GameController* controller = FindGameController();
    if (!controller) throw std::runtime_error("CoreInstaller: no GameController in the loaded scenes");
    container.Bind<GameController>().FromInstance(*controller);
    // The game services' installers go here, in their order, as they land:
    // ScrolledList, Save, ComponentCache, GameState, Analytics, Camera, BallService, EnemyService, Storage,
    // Resource, Skin, Ads, SceneObjectEntity, Timer, HapticFeedback.
    SaveInstaller().InstallBindings(container);
    ComponentCacheInstaller().InstallBindings(container);
    GameStateInstaller::Install(container);
    StorageInstaller().InstallBindings(container);
    SceneObjectEntityInstaller().InstallBindings(container);
    TimerInstaller::Install(container);
}

} // namespace Velmora
