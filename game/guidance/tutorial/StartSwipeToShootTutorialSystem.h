#pragma once
// A ball in the player's hands shows SwipeToShoot (replacing any step) until it was completed once.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class StartSwipeToShootTutorialSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<StartSwipeToShootTutorialSystem> {
public:
    explicit StartSwipeToShootTutorialSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Init(TutorialService& tutorial) { _tutorial = &tutorial; }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    TutorialService* _tutorial = nullptr;
};

} // namespace Velmora
