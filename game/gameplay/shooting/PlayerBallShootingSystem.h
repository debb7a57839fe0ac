#pragma once
// A swipe in Gameplay throws the ball in the player's hands (not while tackling or falling). The
// ball is released (dynamic, out of the hands, FiredBall from where it is), then:
//   - aimed within angleToShootKnockout of an opponent's hit collider (layer 14, within
//     knockoutMagnetMinDistToShoot) it becomes a knockout shot steered at that opponent;
//   - aimed within minStartPositionAngle of the basket's magnet point horizontally, and less than 15
//     units from it, it is handed to the basket magnet and nothing else happens this step;
//   - otherwise it is a free throw: it flies along the swipe with the swipe's strength (0..1, a
//     longer stroke is stronger; capped at 1) × shootPowerBase as a velocity change, plus an upward
//     boost that grows with that speed. The swipe stands in for the joystick deflection because the
//     swipe is only recognised when the finger lifts, when the joystick has already let go.
// Every direction is the swipe as drawn: laid onto the ground from where the player is drawn
// (CameraService), so a throw goes where the finger points on the picture.
// A throw from inside a custom shoot area carries the area's multiplier. Every throw raises a BallShot
// fact (its kind and where the player stood).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsHits.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {


class PlayerBallShootingSystem final : public ecs::ReactiveSystem<InputEntity>,
                                       public engine::di::Injectable<PlayerBallShootingSystem> {
public:
    static constexpr float MaxBasketMagnetDistance = 15;
    static constexpr unsigned EnemyHitLayerMask = 1u << 14;
    static constexpr std::size_t MaxKnockoutCandidates = 5;

    explicit PlayerBallShootingSystem(Contexts& contexts);
    void Init(MovementConfig& movementConfig, InputConfig& inputConfig, BallConfig& ballConfig,
              CameraService& cameraService, engine::PhysicsWorld& world);

    // The free throw: `w` is the swipe on the ground (its length the swipe's strength, at most 1).
    void Shoot(GameEntity& ball, const engine::Vector3& w);
    float GetUpForceModifiers(const engine::Vector3& velocity) const;
    float GetSpeedModifier(float speed) const;

protected:
    bool Filter(InputEntity* entity) override { return entity->hasSwipe(); }
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    // Returns false when the basket magnet took the ball (the whole execution ends). `w` is the
    // swipe on the ground with its strength as length.
    bool Throw(GameEntity& ball, GameEntity& player, const engine::Vector3& w);
    void Release(GameEntity& ball, GameEntity& player);
    void AimKnockout(GameEntity& ball, const engine::Vector3& w, const engine::Vector3& p);

    Contexts& _contexts;
    ecs::TypedGroup<GameEntity> _activeBalls;
    std::vector<GameEntity*> _buffer;
    std::vector<engine::OverlapHit> _hits;
    MovementConfig* _movementConfig = nullptr;
    InputConfig* _inputConfig = nullptr;
    BallConfig* _ballConfig = nullptr;
    CameraService* _cameraService = nullptr;
    engine::PhysicsWorld* _world = nullptr;
};

} // namespace Velmora
