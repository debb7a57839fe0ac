#include "game/boot/BootStrapper.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {
namespace {
void NothingToDo() {}
} // namespace

BetterEvent<>& BootStrapper::BootDone() {
    static BetterEvent<> bootDone = [] {
        BetterEvent<> e;
        e.Add(&NothingToDo);
        return e;
    }();
    return bootDone;
}

void BootStrapper::Init(std::vector<IBootOperation*> bootOperations) { _bootOperations = std::move(bootOperations); }

void BootStrapper::StartGame() {
    if (_started) return; // booting happens once per process
    _started = true;
    StartRoutine(Boot());
}

engine::Task<> BootStrapper::Boot() {
    engine::Log::Info("gamestarted!");
    GetEngine().GetTime().SetTargetFrameRate(60);
    co_await LoadScenes();
    SetCoreSceneActive();
    co_await InvokeBootOperations();
    BootDone().Invoke();
    GetEngine().Destroy(GetSceneObject());
}

engine::Task<> BootStrapper::LoadScenes() {
    auto& scenes = GetEngine().Scenes();
    co_await scenes.LoadSceneAdditive(coreScene);
    for (const std::string& name : additionalScenesToLoad) co_await scenes.LoadSceneAdditive(name);
}

void BootStrapper::SetCoreSceneActive() {
    auto& scenes = GetEngine().Scenes();
    if (!scenes.SetActiveScene(scenes.GetSceneByName(coreScene)))
        throw std::runtime_error("core scene '" + coreScene + "' is not loaded");
}

engine::Task<> BootStrapper::InvokeBootOperations() {
    for (IBootOperation* operation : _bootOperations) co_await operation->Invoke();
}

} // namespace Velmora
