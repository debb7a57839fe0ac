/*
 * Filter alone judges the throw; Execute ignores the entities and only checks tutorial progress,
 * so several qualifying balls complete the step once.
 */
#pragma once
// A throw of the player's that the basket magnet took completes SwipeToShoot.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class EndSwipeToShootTutorialSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<EndSwipeToShootTutorialSystem> {
public:
    explicit EndSwipeToShootTutorialSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    // Has to come before Execute, which uses the service without a null check.
    void Init(TutorialService& tutorial) { _tutorial = &tutorial; }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    TutorialService* _tutorial = nullptr;
};

} // namespace Velmora
