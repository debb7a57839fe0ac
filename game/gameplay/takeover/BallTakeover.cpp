/*
 * Moves a ball from its owner to a taker. The owner loses it from hands and stack and is pushed,
 * the ball's object goes back to the pool, and the taker gains a stack entry; nothing is put in
 * the taker's hands here.
 */
#include "game/gameplay/takeover/BallTakeover.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "ecsgen/Contexts.h"

namespace Velmora::BallTakeover {

void TakeTheBall(GameEntity& taker, GameEntity& ball, PushedCause cause, IObjectPoolService& pool, Contexts& contexts) {
    GameEntity* owner = ball.hasActiveBall() ? ball.activeBall()->owner.Get() : nullptr;
    if (owner) {
        if (owner->hasHands()) owner->hands()->ball = nullptr;
        // An owner who is already pushed keeps the first cause.
        if (!owner->hasPushed()) {
            owner->AddPushed(cause);
        }
    }
    ecs::EntityRef<GameEntity> ref = &ball;
    if (ball.hasSceneObject()) pool.Destroy(*ball.sceneObject()->instance);
    if (owner && owner->hasBallStack()) {
        auto& stack = owner->ballStack()->stack;
        stack.erase(std::remove(stack.begin(), stack.end(), ref), stack.end());
    }
    if (taker.hasBallStack()) {
        auto& stack = taker.ballStack()->stack;
        stack.push_back(ref);
        taker.ReplaceBallStack(stack);
    }
    // The owner is null in the fact when nobody held the ball.
    contexts.fact.CreateEntity()->AddBallsTakenOver(cause, owner, &taker, 1);
}

} // namespace Velmora::BallTakeover
