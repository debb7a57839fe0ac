#pragma once
// A level request: half a second later the next level after a win, the same level otherwise. The
// running load is published as LevelLoading; the request flag is cleared. A request while a load is
// still running is dropped (one load at a time: a second one would load a level twice or skip one).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/flow/levels/LevelService.h"
#include "game/flow/state/GameStateService.h"

namespace Velmora {

class LoadLevelSystem final : public ecs::ReactiveSystem<InputEntity>, public engine::di::Injectable<LoadLevelSystem> {
public:
    explicit LoadLevelSystem(Contexts& contexts);
    void Init(LevelService& levelService, GameStateService& gameStateService);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    engine::Task<> LoadOrRestart(bool isWin);
    Contexts& _contexts;
    LevelService* _levelService = nullptr;
    GameStateService* _gameStateService = nullptr;
};

} // namespace Velmora
