#pragma once
// The opponent's decisions, once per physics step for every Enemy entity: a state machine over
// EnemyState, whose changes are EnemyTransitions::Next. A character whose head fell below the field,
// whose agent is off or whose object is inactive is Falling whatever its flags say; outside Gameplay
// it only stops; otherwise the step of its current state runs:
//   Idle                   agent on, own body kinematic; a ball in hands → GoingToShootPosition,
//                          the player holding one → ChasingOpponent, loose balls → SearchingForBall
//   SearchingForBall       walks to a randomly drawn loose ball until a ball reaches its hands
//   GoingToShootPosition   (only once the attack tutorial is done) walks to a random shooting spot;
//                          within 0.8 of it faces the basket → Shooting
//   Shooting               throws the ball in hands through the basket magnet (never during the
//                          SwipeToAttack tutorial step); empty hands → SearchingForBall
//   ChasingOpponent        runs through the player; close and fast enough → strikes (StrikeAttack)
//   AttackingOpponent      waits for the strike to end or to win a ball → Idle
//   Falling                stopped; back to Idle once it stands (agent on) and neither Falling nor
//                          Pushed is present
// Every change of state raises an EnemyStateChanged fact.

#include <vector>

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/enemy/EnemyTransitions.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/shared/storage/IStorageService.h"

namespace engine {
class NavMeshAgent;
class Transform;
} // namespace engine

namespace Velmora {

class EnemyBehaviourSystem final : public ecs::IExecuteSystem, public engine::di::Injectable<EnemyBehaviourSystem> {
public:
    static constexpr float FallenHeadHeight = -0.5f;
    static constexpr float ShootingSpotReach = 0.8f;
    static constexpr float OutOfReachBallHeight = 1.8f;
    static constexpr float StrikeSquaredSpeed = 12;

    explicit EnemyBehaviourSystem(Contexts& contexts);
    void Init(MovementConfig& movementConfig, InputConfig& inputConfig, BallConfig& ballConfig,
              IStorageService& storage, engine::Random& random);
    void Execute() override;

    // True when the character's ragdoll head is below FallenHeadHeight (it fell off the field).
    static bool HeadBelow(const GameEntity& enemy, float height);

private:
    EnemySituation SituationOf(GameEntity& enemy) const;
    void Step(GameEntity& enemy);
    void SetState(GameEntity& enemy, EnemyState state);
    // What a state does on the step it is entered, and on every later step.
    void Enter(GameEntity& enemy, EnemyState previous, EnemyState next);
    void Run(GameEntity& enemy, EnemyState state);
    void Falling(GameEntity& enemy);
    void KeepStanding(GameEntity& enemy);
    void SearchingForBall(GameEntity& enemy);
    void GoingToShootPosition(GameEntity& enemy);
    void Shooting(GameEntity& enemy);
    void ChasingOpponent(GameEntity& enemy);
    void Throw(GameEntity& enemy, GameEntity& ball);

    void Stop(GameEntity& enemy);
    void RecordSpeed(GameEntity& enemy);
    void Face(GameEntity& enemy, const engine::Vector3& point);
    void FaceBasket(GameEntity& enemy);
    bool PlayerHoldsBall() const;

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _enemies;
    ecs::TypedGroup<GameEntity> _pickableBalls;
    std::vector<GameEntity*> _enemyBuffer;
    std::vector<GameEntity*> _ballBuffer;
    int _randomBall = 0;
    MovementConfig* _movementConfig = nullptr;
    InputConfig* _inputConfig = nullptr;
    BallConfig* _ballConfig = nullptr;
    IStorageService* _storage = nullptr;
    engine::Random* _random = nullptr;
};

} // namespace Velmora
