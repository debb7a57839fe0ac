/*
 * Polls the published load operation and clears it away when done, handling the error of a failed
 * one.
 */
#include "game/flow/levels/WaitForLevelLoadSystem.h"

#include "ecsgen/Components.h"
#include "engine/log/Log.h"

namespace Velmora {

void WaitForLevelLoadSystem::Execute() {
    if (!_contexts.meta.hasLevelLoading()) return;
    // Copied first, because the component that holds it is removed before the error is read.
    engine::AsyncOperation task = _contexts.meta.levelLoading()->task;
    if (!task.IsDone()) return;
    _contexts.meta.RemoveLevelLoading();
    if (!task.Failed()) return;
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::exception& e) {
        engine::Log::Error("Level load failed: {}", e.what());
    } catch (...) {
        engine::Log::Error("Level load failed");
    }
    _gameStateService->SetState(GameState::MainMenu);
}

} // namespace Velmora
