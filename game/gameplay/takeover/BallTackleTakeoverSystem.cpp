/*
 * Gives a held ball to a character who touches it during a strike. Filter only makes sure both
 * entities exist; Execute checks the striker, the ball and its owner, then leaves the transfer to
 * BallTakeover.
 */
#include "game/gameplay/takeover/BallTackleTakeoverSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/GameState.h"
#include "game/gameplay/takeover/BallTakeover.h"

namespace Velmora {

BallTackleTakeoverSystem::BallTackleTakeoverSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

void BallTackleTakeoverSystem::Init(IObjectPoolService& objectPoolService) {
    _objectPoolService = &objectPoolService;
}

bool BallTackleTakeoverSystem::Filter(InputEntity* entity) {
    return entity->hasTrigger() && entity->trigger()->detectorEntity.Get() && entity->trigger()->triggerEntity.Get();
}

void BallTackleTakeoverSystem::Execute(std::vector<InputEntity*>& entities) {
    if (!InGameplay(_contexts.meta)) return;
    for (InputEntity* event : entities) {
        GameEntity* d = event->trigger()->detectorEntity.Get();
        GameEntity* b = event->trigger()->triggerEntity.Get();
        if (!d || !b || !(d->isPlayer() || d->hasEnemy())) continue;
        if (!b->hasTakeoverBall() || !b->hasActiveBall()) continue;
        GameEntity* owner = b->activeBall()->owner.Get();
        // The owner may be null: an active ball that nobody owns can still be taken.
        if ((d->hasHands() && d->hands()->ball.Get()) || owner == d || d->hasPushed() || (owner && owner->hasPushed()) ||
            d->isFalling())
            continue;
        if (!d->hasStrikeAttack()) continue;
        BallTakeover::TakeTheBall(*d, *b, PushedCause::TackleAttack, *_objectPoolService, _contexts);
        // TakeTheBall fills the striker's stack, not their hands, so the empty-hands test would
        // still pass for a second ball in this batch.
        return;
    }
}

} // namespace Velmora
