#pragma once
// Runs every bumper through its endless timed cycle, every physics step in any state. The walk goes
// over the Obstacle entities in group order and stops at the first one that is busy (a busy bumper
// holds back the ones after it); a ready one starts its sequence on the tween clock (scaled time):
//   vertical  "GoDown", rest Length + [0.1, 1] s, warning marker grows for 1 s, "GoUp" and strike
//             for Length, rest [0.4, 1] s, marker shrinks, ready again
//   slide     [0.1, 0.6] s, body shakes 1 s, "Comeback" and strike for Length, rest [0.8, 2.2] s,
//             shake, "GoSide" and strike for Length, rest [0.8, 2.2] s, ready again
// Length is the animator's current state length on layer 0 when the sequence is built.
// A pendulum swings on its own animation without end: the walk passes over it, and it counts as
// striking (isInMotion) whenever its animator plays.

#include <memory>
#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/obstacles/ObstacleType.h"


namespace Velmora {

class ObstacleActivationSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<ObstacleActivationSystem> {
public:
    static constexpr float ShakeDuration = 1;
    static constexpr float IndicatorGrowDuration = 1;
    static constexpr float IndicatorShrinkDuration = 0.1f;

    explicit ObstacleActivationSystem(Contexts& contexts);
    void Init(engine::Engine& engine, engine::Random& random);
    void Execute() override;

    // One walk over the bumpers in group order: a pendulum is passed over (its motion follows its
    // animator), the first busy bumper ends the walk, a ready one is handed to `activate`.
    template <typename Activate> static void Walk(const std::vector<GameEntity*>& obstacles, Activate&& activate) {
        for (GameEntity* obstacle : obstacles) {
            if (!obstacle->hasObstacle()) continue;
            if (obstacle->obstacle()->obstacleType == ObstacleType::PendulumBumped) {
                PendulumMotion(*obstacle);
                continue;
            }
            if (!obstacle->obstacle()->isReadyToMove) return;
            activate(*obstacle);
        }
    }

private:
    static void PendulumMotion(GameEntity& pendulum);
    void Activate(GameEntity& obstacle);
    void BuildVertical(GameEntity& obstacle);
    void BuildSlide(GameEntity& obstacle);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _obstacles;
    std::vector<GameEntity*> _buffer;
    engine::Engine* _engine = nullptr;
    engine::Random* _random = nullptr;
    engine::TweenPtr _tween;
};

} // namespace Velmora
