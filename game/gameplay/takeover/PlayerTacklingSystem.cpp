/*
 * Turns a swipe into the player's strike and later marks that strike successful. Execute first
 * settles a strike already under way, then tests whether a new one may start, and only then lays
 * the swipe onto the ground and checks it against each enemy. TackleAttack writes the StrikeAttack
 * component and turns the player. That component is the state carried between steps: while it is
 * present no other strike starts.
 */
#include "game/gameplay/takeover/PlayerTacklingSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/gameplay/takeover/TakeoverRules.h"
#include "game/shared/TutorialStep.h"

namespace Velmora {

PlayerTacklingSystem::PlayerTacklingSystem(Contexts& contexts)
    : _contexts(contexts), _enemies(contexts.game.GetGroup(GameMatcher::Enemy())) {}

void PlayerTacklingSystem::Init(MovementConfig& movementConfig, CameraService& cameraService) {
    _movementConfig = &movementConfig;
    _cameraService = &cameraService;
}

void PlayerTacklingSystem::Execute() {
    if (!InGameplay(_contexts.meta)) return;
    GameEntity* player = _contexts.game.playerEntity();
    if (_enemies.Count() == 0 || !player || !player->hasTransform()) return;
    // Filled hands mean one of two things below: with a strike running, the strike has won its
    // ball; without one, the player is simply carrying and may not tackle.
    const bool holds = player->hasHands() && player->hands()->ball.Get();
    if (holds && player->hasStrikeAttack()) {
        player->ReplaceStrikeAttack(true, engine::Vector3(0));
        return;
    }
    // The swipe test comes last but must stay ahead of the read of swipe()->direction below. A
    // ball in the stack blocks a strike just as one in the hands does.
    if (holds || (player->hasBallStack() && !player->ballStack()->stack.empty()) || !_contexts.input.hasSwipe()) return;
    if (TutorialStepIs(_contexts.meta, TutorialStep::BallCapture)) return;
    const engine::Vector2 swipe = _contexts.input.swipe()->direction;
    if (engine::math::Magnitude(swipe) < _movementConfig->playerMinSwipeMagnitudeToTackle || player->isFalling() ||
        player->hasStrikeAttack())
        return;
    const engine::Vector3 p = player->transform()->instance->Position();
    // The screen swipe (x, y) enters as (x, 0, y), and only x and z of the result are kept, so any
    // height in the turned direction does not affect the angle test.
    const engine::Vector3 w = _cameraService->TransformDirection(engine::Vector3(swipe.x, 0, swipe.y), p);
    const engine::Vector2 swipeOnGround(w.x, w.z);
    _enemies.GetEntities(_buffer);
    for (GameEntity* enemy : _buffer) {
        if (!enemy->hasHands() || !enemy->hands()->ball.Get() || enemy->hasPushed() || !enemy->hasTransform()) continue;
        if (TakeoverRules::SwipeStrikes(p, enemy->transform()->instance->Position(), swipeOnGround,
                                        _movementConfig->playerMinDistanceFromEnemyToTackle,
                                        _movementConfig->playerMinAngleFromEnemyToTackle))
            TackleAttack(*player, *enemy);
    }
}

void PlayerTacklingSystem::TackleAttack(GameEntity& player, GameEntity& enemy) {
    engine::Transform& self = *player.transform()->instance;
    const engine::Transform& other = *enemy.transform()->instance;
    const engine::Vector3 dir = TakeoverRules::StrikeDirection(self.Position(), other.Position(), other.Forward());
    // When several enemies qualify in one step, the strike keeps the direction of the first,
    // because the later calls find the component already there.
    if (!player.hasStrikeAttack()) {
        player.ReplaceStrikeAttack(false, dir);
    }
    // A direction of almost zero length, as when the player already stands on the aimed point,
    // gives no facing, so the rotation is left as it was.
    if (engine::math::SqrMagnitude(dir) > 1e-10f) self.SetRotation(engine::math::LookRotation(dir));
}

} // namespace Velmora
