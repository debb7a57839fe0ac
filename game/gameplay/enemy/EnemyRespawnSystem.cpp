/*
 * Each pass collects the opponents whose head has dropped under the fall threshold, undoes their
 * ragdoll state, hands the objects to the pool and, where the field asks for it, arms a timer.
 * That timer later calls Respawn, which spawns through EnemyService and clears away the balls the
 * newcomer holds. The two halves check Playing separately because play can stop during the delay.
 * Init must run before Execute, since it supplies the timer, spawner and pool used here.
 */
#include "game/gameplay/enemy/EnemyRespawnSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/gameplay/enemy/EnemyBehaviourSystem.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"

namespace Velmora {

EnemyRespawnSystem::EnemyRespawnSystem(Contexts& contexts)
    : _contexts(contexts), _enemies(contexts.game.GetGroup(GameMatcher::Enemy())) {}

void EnemyRespawnSystem::Init(TimerService& timerService, EnemyService& enemyService,
                              IObjectPoolService& objectPoolService) {
    _timerService = &timerService;
    _enemyService = &enemyService;
    _objectPoolService = &objectPoolService;
}

bool EnemyRespawnSystem::Playing() const {
    return InGameplay(_contexts.meta) && !_contexts.input.isLoadLevelRequest();
}

// Any missing link in the chain, from current level to level config to field config, counts as no
// respawn.
bool EnemyRespawnSystem::LevelRespawnsEnemy() const {
    if (!_contexts.meta.hasCurrentLevel()) return false;
    const LevelConfig* level = _contexts.meta.currentLevel()->levelConfig;
    return level && level->fieldConfig && level->fieldConfig->enemyRespawn;
}

// Null when there are no field points or the list is empty. The stored reference may itself
// resolve to null, so callers test both the result and its Transform.
GameEntity* EnemyRespawnSystem::FirstSpawnPoint() const {
    if (!_contexts.meta.hasAllFieldPoints()) return nullptr;
    const auto& points = _contexts.meta.allFieldPoints()->enemySpawnPoints;
    return points.empty() ? nullptr : points.front().Get();
}

void EnemyRespawnSystem::Execute() {
    if (!Playing()) return;
    // The loop walks this buffer rather than the group, so removing components and pooling objects
    // inside it does not disturb the iteration.
    _enemies.GetEntities(_buffer);
    for (GameEntity* enemy : _buffer) {
        if (!EnemyBehaviourSystem::HeadBelow(*enemy, EnemyBehaviourSystem::FallenHeadHeight) || !enemy->hasSceneObject())
            continue;
        engine::Log::Info("Enemydestroyed");
        engine::SceneObject& object = *enemy->sceneObject()->instance;
        if (GameEntity* point = FirstSpawnPoint(); point && point->hasTransform())
            object.GetTransform().SetPosition(point->transform()->instance->Position());
        RagdollGetUpBehaviour* ragdoll = enemy->ragdoll()->ragdollGetUp;
        ragdoll->RelocateParentToRagdollPosition();
        // The pool can hand this object out again, so physics control, agent, animator, collider
        // and the Pushed mark are reset before it goes back.
        if (ragdoll->mainRigidbody) ragdoll->mainRigidbody->SetKinematic(true);
        if (enemy->hasNavAgent() && enemy->navAgent()->NavAgent) enemy->navAgent()->NavAgent->SetEnabled(true);
        if (ragdoll->animator) ragdoll->animator->SetEnabled(true);
        if (enemy->hasCollider() && enemy->collider()->value) enemy->collider()->value->SetEnabled(true);
        if (enemy->hasPushed()) enemy->RemovePushed();
        _objectPoolService->Destroy(object);
        if (!LevelRespawnsEnemy()) return;
        // The callback captures this, so the system has to outlive a pending timer.
        _timerService->SetTimer(RespawnDelay, [this] { Respawn(); });
    }
}

void EnemyRespawnSystem::Respawn() {
    if (!Playing()) return;
    GameEntity* point = FirstSpawnPoint();
    if (!point || !point->hasTransform()) return;
    GameEntity* enemy = _enemyService->SpawnNewEnemy(point->transform()->instance->Position());
    if (!enemy) return;
    // Raised only after the null check, so a failed spawn leaves no fact behind.
    _contexts.fact.CreateEntity()->isEnemyRespawned(true);
    if (enemy->hasBallStack())
        for (const auto& ref : enemy->ballStack()->stack)
            if (GameEntity* ball = ref.Get(); ball && ball->hasSceneObject() && ball->sceneObject()->instance->ActiveSelf())
                _objectPoolService->Destroy(*ball->sceneObject()->instance);
    if (enemy->hasHands())
        if (GameEntity* ball = enemy->hands()->ball.Get();
            ball && ball->hasSceneObject() && ball->sceneObject()->instance->ActiveSelf())
            _objectPoolService->Destroy(*ball->sceneObject()->instance);
}

} // namespace Velmora
