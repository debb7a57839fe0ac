/*
 * Runs the boot as one coroutine: StartGame launches Boot, which awaits the scene loads, switches
 * the active scene and then awaits the injected operations. An exception from any of these steps
 * is caught in Boot, where its text becomes the error line and the exit request. Init has to come
 * before StartGame, because the operations are read from the list it stores and an empty list
 * simply runs none.
 */
#include "game/boot/BootStrapper.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/ExitCodes.h"
#include "engine/core/Engine.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/shared/loop/BootEvents.h"

namespace Velmora {
void BootStrapper::Init(std::vector<IBootOperation*> bootOperations) { _bootOperations = std::move(bootOperations); }

void BootStrapper::StartGame() {
    if (_started) return; // booting happens once per process
    _started = true;
    StartRoutine(Boot());
}

engine::Task<> BootStrapper::Boot() {
    engine::Log::Info("gamestarted!");
    GetEngine().GetTime().SetTargetFrameRate(60);
    std::string error;
    try {
        co_await LoadScenes();
        SetCoreSceneActive();
        co_await InvokeBootOperations();
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!error.empty()) {
        // Asked first, so that --fail-on-error, which ends the run at the error line, keeps this code.
        GetEngine().RequestQuit(engine::ExitCodes::StartFailed);
        engine::Log::Error("The game could not start: {}", error);
        co_return;
    }
    BootEvents::BootDone().Invoke();
    GetEngine().Scenes().Destroy(GetSceneObject());
}

engine::Task<> BootStrapper::LoadScenes() {
    auto& scenes = GetEngine().Scenes();
    co_await scenes.LoadSceneAdditive(coreScene);
    // The returned vector lives in the coroutine frame for the whole loop, so `name` stays valid
    // while each load is suspended.
    for (const std::string& name : AdditionalScenes()) co_await scenes.LoadSceneAdditive(name);
}

// Compares each entry with the boot scene, the core scene and the names accepted so far, and keeps
// the authored order. With boot scene "Boot", core scene "Core" and the list Core, Hud, Hud, the
// result is just Hud, and entries 0 and 2 are reported.
std::vector<std::string> BootStrapper::AdditionalScenes() const {
    const engine::Scene* own = GetSceneObject().GetScene();
    const std::string ownName = own ? own->Name() : std::string();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < additionalScenesToLoad.size(); ++i) {
        const std::string& name = additionalScenesToLoad[i];
        const char* problem = nullptr;
        if (name == ownName) problem = "is the boot scene itself, which would boot again";
        else if (name == coreScene) problem = "is the core scene, loaded already";
        else if (std::find(names.begin(), names.end(), name) != names.end()) problem = "is listed twice";
        if (!problem) {
            names.push_back(name);
            continue;
        }
        // The DataError is built for its message and not thrown, so a bad entry costs a log line
        // and the boot goes on.
        engine::DataError error("scenes/" + ownName + ".json",
                                fmt::format("BootStrapper/additionalScenesToLoad/{}", i),
                                fmt::format("'{}' {}; skipped", name, problem));
        engine::Log::Error(error.what());
    }
    return names;
}

void BootStrapper::SetCoreSceneActive() {
    auto& scenes = GetEngine().Scenes();
    // Needs LoadScenes to have finished. The exception ends up in Boot's handler, so no boot
    // operation runs without an active core scene.
    if (!scenes.SetActiveScene(scenes.GetSceneByName(coreScene)))
        throw std::runtime_error("core scene '" + coreScene + "' is not loaded");
}

engine::Task<> BootStrapper::InvokeBootOperations() {
    for (IBootOperation* operation : _bootOperations) co_await operation->Invoke();
}

} // namespace Velmora
