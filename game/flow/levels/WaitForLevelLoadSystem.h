#pragma once
// Removes LevelLoading once its load finished. A failed load is reported once, with its error (which
// names the level scene or the zone list), the load is forgotten and the game returns to the main
// menu, where the level that did not load cannot be started; a new level request can load again.

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/flow/state/GameStateService.h"

namespace Velmora {

class WaitForLevelLoadSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<WaitForLevelLoadSystem> {
public:
    explicit WaitForLevelLoadSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(GameStateService& gameStateService) { _gameStateService = &gameStateService; }
    void Execute() override;

private:
    Contexts& _contexts;
    GameStateService* _gameStateService = nullptr;
};

} // namespace Velmora
