/*
 * Plays one throw sound for each collected BallShot fact, through the FeedbackPlayer that Init
 * must supply beforehand.
 */
#include "game/guidance/feedback/ShotFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/gameplay/shooting/ShotKind.h"

namespace Velmora {

ShotFeedbackSystem::ShotFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<FactEntity>(contexts.fact, FactMatcher::BallShot().Added()) {}

void ShotFeedbackSystem::Execute(std::vector<FactEntity*>& entities) {
    for (FactEntity* fact : entities) {
        GameEntity* thrower = fact->ballShot()->thrower.Get();
        const bool player = thrower && thrower->isPlayer();
        // Volume depends on the thrower and pitch on the kind: the player's knockout plays at 0.9
        // and 0.75. A null thrower sounds like the opponent.
        _feedback->Sound(SoundId::Throw, player ? 0.9f : 0.5f, fact->ballShot()->kind == ShotKind::Knockout ? 0.75f : 1.0f);
    }
}

} // namespace Velmora
