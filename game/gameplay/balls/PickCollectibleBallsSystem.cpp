/*
 * Turns trigger contacts between a ball and a character into pickups. Filter drops contacts that
 * cannot count, and Pick applies the remaining rules, updates ball and character and leaves a
 * BallPicked fact. The column is not touched here: BallStackBehaviour rebuilds it from the
 * replaced BallStack.
 */
#include "game/gameplay/balls/PickCollectibleBallsSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"

namespace Velmora {

PickCollectibleBallsSystem::PickCollectibleBallsSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

bool PickCollectibleBallsSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger()) return false;
    const TriggerComponent& t = *entity->trigger();
    // Stay counts too, so a ball that becomes pickable while a character already stands in it is
    // still taken.
    if (t.eventType != CollisionEventType::Enter && t.eventType != CollisionEventType::Stay) return false;
    GameEntity* ball = t.triggerEntity.Get();
    GameEntity* character = t.detectorEntity.Get();
    return ball && character && !character->hasPushed() && !ball->isKnockoutBall();
}

void PickCollectibleBallsSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* ball = event->trigger()->triggerEntity.Get();
        GameEntity* character = event->trigger()->detectorEntity.Get();
        if (ball && character) Pick(*ball, *character);
    }
}

void PickCollectibleBallsSystem::Pick(GameEntity& ball, GameEntity& character) {
    // Tested per contact, not just in Filter, because an earlier contact in the same batch may
    // have taken this ball.
    if (!ball.isPickableBall() || ball.hasActiveBall() || ball.isKnockoutBall()) return;
    // Taken already and shrinking away: a landing or a drop can make it pickable again before its
    // pickup view removes it, and it must not be taken twice.
    if (ball.hasCollected()) return;
    if (!(character.isPlayer() || character.hasEnemy()) || character.isFalling()) return;
    // Frees the spawn point this ball came from, so that a respawn can use it again.
    if (ball.hasBall())
        if (GameEntity* point = ball.ball()->originSpawnPointEntity.Get(); point && point->hasBallSpawnPoint())
            point->ReplaceBallSpawnPoint(true);
    // From here on a second character touching the ball in this batch gets nothing.
    ball.isPickableBall(false);
    if (ball.isCollectible()) ball.AddCollected(&character);
    if (character.hasBallStack()) {
        auto& stack = character.ballStack()->stack;
        stack.emplace_back(&ball);
        // Replacing the component with its own list is what announces the change; the append alone
        // would not.
        character.ReplaceBallStack(stack);
    }
    // Counted after the append: one ball in the hands and three in the stack give 4. With empty
    // hands the new ball is still in the stack and counts there.
    const std::size_t held = character.hasHands() && character.hands()->ball.Get() ? 1 : 0;
    const std::size_t stacked = character.hasBallStack() ? character.ballStack()->stack.size() : 0;
    _contexts.fact.CreateEntity()->AddBallPicked(&character, static_cast<std::int32_t>(held + stacked));
}

} // namespace Velmora
