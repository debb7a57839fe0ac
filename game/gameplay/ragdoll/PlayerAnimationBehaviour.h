#pragma once
// On both characters: feeds the animator from the entity.
//   every frame in Gameplay   "isMoving" / "speed" (Moving.speed / 29, clamped) unless pushed; a
//                             player whose head fell below -2 is stood up at the respawn point (or
//                             the origin) at once; "carrying" while a ball is in the hands (the
//                             arms' layer holds it) and "carryAtSide" when it is held beside the body
//   StrikeAttack added/replaced  "striking" (and "success" when it won); the player's dash starts
//   StrikeAttack removed      "striking" and "success" off
//   Pushed by a tackle/capture  the "pushed" trigger (no ragdoll)
//   Falling removed           ends any strike
//   game result               "victory" / "defeated" on the winner / loser

#include "ecs/EntityRef.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace engine {
class Animator;
}

namespace Velmora {

class ImpactReceiver;

class PlayerAnimationBehaviour final : public engine::Behaviour,
                                       public ISceneObjectEntity,
                                       public IStrikeAttackListener,
                                       public IStrikeAttackRemovedListener,
                                       public IPushedListener,
                                       public IFallingRemovedListener,
                                       public IAnyGameResultListener,
                                       public engine::di::Injectable<PlayerAnimationBehaviour> {
public:
    static constexpr float BelowGroundHeight = -2;
    static constexpr float FullSpeed = 29; // squared speed at which "speed" reaches 1
    static constexpr float SideCarry = 0.25f; // a ball held farther sideways than this (m) is carried at the side

    // Authored.
    ImpactReceiver* _impactReceiver = nullptr;

    void Init(MovementConfig& movementConfig);
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& binding) override;

    void OnStrikeAttack(GameEntity* entity, bool success, const engine::Vector3& swipeDirection) override;
    void OnStrikeAttackRemoved(GameEntity* entity) override;
    void OnPushed(GameEntity* entity, PushedCause pushedCause) override;
    void OnFallingRemoved(GameEntity* entity) override;
    void OnAnyGameResult(MetaEntity* entity, GameResult value) override;

    static float SpeedParameter(float squaredSpeed);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ReleaseMetaEntity();

    MovementConfig* _movementConfig = nullptr;
    Contexts* _contexts = nullptr;
    ecs::EntityRef<GameEntity> _thisEntity;
    engine::Animator* _animator = nullptr;
    // A reference: the meta context may destroy its entities (a reset) before this object goes.
    ecs::EntityRef<MetaEntity> _metaEntity;
};

} // namespace Velmora
