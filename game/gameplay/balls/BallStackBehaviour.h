#pragma once
// On each character: the carried column of balls above it and the ball in its hands, driven by the
// per-frame listener events of its entity.
//   - BallStack changed: the column is rebuilt from scratch, one carried ball per stack entry,
//     spaceBetween apart above stackedBallsParent; empty hands are reloaded at once.
//   - Any ball fired while these hands are empty: after 0.23 s (player) or 0.4 s (opponent) the
//     lowest carried ball goes into the hands and the column slides down by spaceBetween in 0.25 s.
//   - Pushed: the carried balls scatter (pickable again after 0.5 s; the opponent's fly towards the
//     player); a knockout push also drops the held ball, pickable at once.
// Contract: to give a character balls append to BallStack.stack and replace BallStack with the same
// list; ReloadActiveBall takes the last stack entry away without a notification.

#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/flow/timers/TimerService.h"
#include "game/gameplay/balls/BallConfig.h"

namespace engine {
class Transform;
}

namespace Velmora {


class BallStackBehaviour final : public engine::Behaviour,
                                 public ISceneObjectEntity,
                                 public IBallStackListener,
                                 public IAnyFiredBallListener,
                                 public IPushedListener,
                                 public engine::di::Injectable<BallStackBehaviour> {
public:
    static constexpr float PlayerReloadDelay = 0.23f;
    static constexpr float EnemyReloadDelay = 0.4f;
    static constexpr float ColumnMoveDuration = 0.25f;
    static constexpr float ScatterPickableDelay = 0.5f;

    // Authored.
    float spaceBetween = 0.45f;
    engine::Transform* activeBallParent = nullptr;
    engine::Transform* stackedBallsParent = nullptr;

    void Init(IObjectPoolService& objectPoolService, BallConfig& ballConfig, TimerService& timerService);
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;

    void OnBallStack(GameEntity* entity, const std::vector<ecs::EntityRef<GameEntity>>& stack) override;
    void OnAnyFiredBall(GameEntity* entity, const engine::Vector3& startPosition, GameEntity* lastOwner) override;
    void OnPushed(GameEntity* entity, PushedCause pushedCause) override;

    void ReloadActiveBall();
    void MoveBallsDown(int index);

    // The carried balls, lowest first (not counting the one in the hands).
    const std::vector<ecs::EntityRef<GameEntity>>& StackedBalls() const { return _stackedBalls; }

private:
    GameEntity* TakeCarriedBall(const engine::Vector3& position);
    void ReturnStackedBalls();
    void DropHeldBall(GameEntity& self);

    IObjectPoolService* _objectPoolService = nullptr;
    BallConfig* _ballConfig = nullptr;
    TimerService* _timerService = nullptr;
    Contexts* _contexts = nullptr;
    ecs::EntityRef<GameEntity> _thisEntity;
    std::vector<ecs::EntityRef<GameEntity>> _stackedBalls;
};

} // namespace Velmora
