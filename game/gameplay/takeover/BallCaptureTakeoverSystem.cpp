/*
 * Lets a character take an opponent's ball by staying in contact with them. Progress is stored on
 * the ball, not on the character, so it carries over between batches and is shared by everyone
 * touching the same holder. Filter checks the switch, the game state and the pair; Execute
 * advances or resets the progress and hands a full one to BallTakeover.
 */
#include "game/gameplay/takeover/BallCaptureTakeoverSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "game/shared/GameState.h"
#include "game/gameplay/takeover/BallTakeover.h"
#include "game/shared/TutorialStep.h"

namespace Velmora {

BallCaptureTakeoverSystem::BallCaptureTakeoverSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

void BallCaptureTakeoverSystem::Init(TakeoverConfig& takeoverConfig, MovementConfig& movementConfig,
                                     FrameTimer& frameTimer, IObjectPoolService& objectPoolService) {
    _takeoverConfig = &takeoverConfig;
    _movementConfig = &movementConfig;
    _frameTimer = &frameTimer;
    _objectPoolService = &objectPoolService;
}

bool BallCaptureTakeoverSystem::Filter(InputEntity* entity) {
    if (!_takeoverConfig->captureTakeover || !entity->hasTrigger()) return false;
    GameEntity* enemy = entity->trigger()->triggerEntity.Get();
    GameEntity* detector = entity->trigger()->detectorEntity.Get();
    // Only the trigger side must be an Enemy, so the ball being captured is always in an
    // opponent's hands.
    if (!enemy || !detector || !enemy->hasEnemy() || !enemy->hasHands() || !detector->hasHands()) return false;
    if (!InGameplay(_contexts.meta)) return false;
    return !TutorialStepIs(_contexts.meta, TutorialStep::SwipeToAttack);
}

void BallCaptureTakeoverSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* enemy = event->trigger()->triggerEntity.Get();
        GameEntity* detector = event->trigger()->detectorEntity.Get();
        if (!enemy || !detector) continue;
        GameEntity* ball = enemy->hands()->ball.Get();
        // A pushed character on either side pauses the capture: the progress is kept, not reset.
        if (!ball || !ball->hasTakeoverBall() || enemy == detector || enemy->hasPushed() || detector->hasPushed()) continue;
        float& progress = ball->takeoverBall()->takeoverProgress;
        if (event->trigger()->eventType == CollisionEventType::Exit || detector->isFalling() || detector->hasStrikeAttack()) {
            ball->ReplaceTakeoverBall(0);
            return;
        }
        // With a step of 0.02 and a multiplier of 1, progress passes 0.99 on the 50th contact
        // event.
        const float next = engine::math::Clamp01(progress + _frameTimer->FixedStep * _movementConfig->ballCaptureTimeMultiplier);
        ball->ReplaceTakeoverBall(next);
        // A detector without a ball stack can fill the progress but never takes the ball.
        if (detector->hasBallStack() && next >= CapturedProgress) {
            BallTakeover::TakeTheBall(*detector, *ball, PushedCause::CaptureAttack, *_objectPoolService, _contexts);
        }
    }
}

} // namespace Velmora
