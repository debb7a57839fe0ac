/*
 * Turns the joystick direction into walking and facing for player entities. Move first settles the
 * states in which the joystick is ignored, then moves the controller, turns the transform and
 * publishes the resulting speed as Moving. Init must have supplied the timer, tuning and camera
 * before Execute runs.
 */
#include "game/gameplay/movement/PlayerMovementSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/shared/GameState.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {

PlayerMovementSystem::PlayerMovementSystem(Contexts& contexts)
    : _contexts(contexts), _group(contexts.game.GetGroup(GameMatcher::Player())) {}

void PlayerMovementSystem::Init(FrameTimer& frameTimer, MovementConfig& movementConfig, CameraService& cameraService) {
    _frameTimer = &frameTimer;
    _movementConfig = &movementConfig;
    _cameraService = &cameraService;
}

void PlayerMovementSystem::Execute() {
    for (GameEntity* player : _group) Move(*player);
}

void PlayerMovementSystem::Move(GameEntity& player) {
    if (!player.hasCharacterController() || !player.hasTransform()) return;
    engine::CharacterController* controller = player.characterController()->value;
    if (!controller) return;
    const bool playing = InGameplay(_contexts.meta);
    if (!playing || player.isFalling() || player.hasPushed()) {
        // A disabled controller is not moved, and its Moving value stays as it was.
        if (controller->Enabled()) {
            controller->SimpleMove(engine::Vector3(0));
            player.ReplaceMoving(0);
        }
        return;
    }
    // Moving also keeps its last value during the strike.
    if (player.hasStrikeAttack()) return;

    const engine::Vector2 d = _contexts.input.hasDirectionInput() ? _contexts.input.directionInput()->value
                                                                   : engine::Vector2(0);
    engine::Transform& transform = *player.transform()->instance;
    // The stick's y becomes forward z, and the camera service then turns the vector into a world
    // direction.
    const engine::Vector3 w = _cameraService->TransformDirection(engine::Vector3(d.x, 0, d.y), transform.Position());
    controller->SimpleMove(w * _movementConfig->playerSpeed * _frameTimer->FixedStep);

    const engine::Quaternion current = transform.Rotation();
    // A zero vector has no direction to look along, so a released stick keeps the present facing.
    const engine::Quaternion target = engine::math::SqrMagnitude(w) > 0 ? engine::math::LookRotation(w) : current;
    // A speed of 15 and a frame of 0.02 s give 0.3 of the turn; at 0.1 s the 1.5 is clamped to 1,
    // which stops at the target instead of passing it.
    const float t = engine::math::Clamp01(_movementConfig->playerRotationSpeed * _frameTimer->DeltaTime);
    transform.SetRotation(engine::math::Nlerp(current, target, t));
    player.ReplaceMoving(engine::math::SqrMagnitude(controller->Velocity()));
}

} // namespace Velmora
