#pragma once
// Goals. For each Enter contact between a fired ball (the detector, holding RigidBody and FiredBall,
// moving within 70° of straight down in the x-y plane) and the basket's score trigger, while the
// level's result is still None: the thrower (FiredBall.lastOwner) loses 1, 2 or 3 points by the
// throw's distance, or the throw's fixed multiplier, at least 1; the first side at zero or below ends
// the level (player: Success, anyone else: Failure). Two balls in one step both count. With
// ballRespawn the ball goes back to the pool (and is replaced); a medium haptic pulse marks each goal.
// Each goal raises a GoalScored fact.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/flow/state/GameStateService.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {


class ScoreReactiveSystem final : public ecs::ReactiveSystem<InputEntity>, public engine::di::Injectable<ScoreReactiveSystem> {
public:
    explicit ScoreReactiveSystem(Contexts& contexts);
    void Init(GameStateService& gameStateService, IHapticFeedbackService& haptics, IObjectPoolService& objectPoolService);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    void Score(GameEntity& ball);
    void Decide();

    Contexts& _contexts;
    GameStateService* _gameStateService = nullptr;
    IHapticFeedbackService* _haptics = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
