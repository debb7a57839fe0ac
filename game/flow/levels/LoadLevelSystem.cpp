/*
 * Turns the load request flag into one running task. Execute decides between next level and
 * restart, starts LoadOrRestart and publishes its operation, which also serves as the lock against
 * a second load. Init must have run before a request is handled, since the service pointer is used
 * unchecked.
 */
#include "game/flow/levels/LoadLevelSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/log/Log.h"
#include "engine/tasks/TaskOperation.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

LoadLevelSystem::LoadLevelSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::LoadLevelRequest().Added()), _contexts(contexts) {}

void LoadLevelSystem::Init(LevelService& levelService, GameStateService& gameStateService) {
    _levelService = &levelService;
    _gameStateService = &gameStateService;
}

bool LoadLevelSystem::Filter(InputEntity* entity) { return entity->isLoadLevelRequest(); }

void LoadLevelSystem::Execute(std::vector<InputEntity*>&) {
    if (_contexts.meta.hasLevelLoading() && !_contexts.meta.levelLoading()->task.IsDone()) {
        engine::Log::Info("Level request dropped: a level load is running");
        _contexts.input.isLoadLevelRequest(false);
        return;
    }
    // Read before the delay starts, so a later change of GameResult cannot alter which level is
    // loaded.
    bool isWin = _contexts.meta.hasGameResult() && _contexts.meta.gameResult()->value == GameResult::Success;
    _contexts.meta.ReplaceLevelLoading(engine::StartAsOperation(LoadOrRestart(isWin)));
    // Cleared on both paths, so that the next request can raise the flag anew.
    _contexts.input.isLoadLevelRequest(false);
}

engine::Task<> LoadLevelSystem::LoadOrRestart(bool isWin) {
    co_await engine::WaitForSecondsRealtime(0.5);
    if (isWin) co_await _levelService->LoadNextLevel();
    else co_await _levelService->RestartCurrentStage();
}

} // namespace Velmora
