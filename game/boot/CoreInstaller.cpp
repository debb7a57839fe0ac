#include "game/boot/CoreInstaller.h"

#include <fmt/format.h>

#include "ecsgen/Contexts.h"
#include "engine/data/DataError.h"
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
#include "game/guidance/tutorial/TutorialInstaller.h"
#include "game/meta/offers/OffersInstaller.h"
#include "game/meta/resources/ResourceInstaller.h"
#include "game/meta/skins/SkinInstaller.h"
#include "game/meta/storage/SaveInstaller.h"
#include "game/meta/storage/StorageInstaller.h"
#include "game/services/ads/AdsInstaller.h"
#include "game/services/analytics/AnalyticsInstaller.h"
#include "game/ui/hud/CollectFlights.h"

namespace Velmora {
namespace {

// Goes through the loaded scenes, and the root objects of each, in order and returns the first
// controller found; a second one would go unnoticed. Returns null when there is none.
GameController* FindGameController(const engine::SceneManager& scenes) {
    for (engine::Scene* scene : scenes.LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects())
            if (auto* controller = root->GetComponentInChildren<GameController>(true)) return controller;
    return nullptr;
}

} // namespace

void CoreInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    container.Bind<VariableStepSystems>().AsSingle();
    container.Bind<FixedStepSystems>().AsSingle();
    GameController* controller = FindGameController(container.Resolve<engine::SceneManager>());
    // The scenes are authored: a missing controller is bad data, and the scene load fails with it.
    if (!controller)
        throw engine::DataError(SourceFile(), "",
                                fmt::format("no GameController in the loaded scenes (container of '{}')",
                                            container.Name()));
    container.Bind<GameController>().FromInstance(*controller);
    // The game services' installers go here, in their order, as they land:
    // ScrolledList, Save, ComponentCache, GameState, Analytics, Camera, BallService, EnemyService, Storage,
    // Resource, Skin, Ads, SceneObjectEntity, Timer, HapticFeedback.
    SaveInstaller().InstallBindings(container);
    ComponentCacheInstaller().InstallBindings(container);
    GameStateInstaller::Install(container);
    AnalyticsInstaller().InstallBindings(container);
    StorageInstaller().InstallBindings(container);
    ResourceInstaller().InstallBindings(container);
    SkinInstaller().InstallBindings(container);
    AdsInstaller().InstallBindings(container);
    SceneObjectEntityInstaller().InstallBindings(container);
    TimerInstaller::Install(container);
    OffersInstaller().InstallBindings(container);
    TutorialInstaller().InstallBindings(container);
    // The collect feedback (a core system) hands pickups to the HUD's flights.
    container.Bind<CollectFlights>().AsSingle();
}

} // namespace Velmora
