/*
 * Filter lets through successful strikes by the player, and Execute acts once for the whole batch,
 * however many entities it holds. Both the tutorial service and the ball spawner come through
 * Init.
 */
#pragma once
// A successful strike of the player's completes SwipeToAttack and puts two extra balls on the field.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/guidance/tutorial/ITutorialBalls.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class EndSwipeToAttackTutorialSystem final : public ecs::ReactiveSystem<GameEntity>,
                                             public engine::di::Injectable<EndSwipeToAttackTutorialSystem> {
public:
    explicit EndSwipeToAttackTutorialSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    // Both references are kept as pointers, so the two services must outlive this system and be
    // supplied before Execute runs.
    void Init(TutorialService& tutorial, ITutorialBalls& balls) {
        _tutorial = &tutorial;
        _balls = &balls;
    }

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    TutorialService* _tutorial = nullptr;
    ITutorialBalls* _balls = nullptr;
};

} // namespace Velmora
