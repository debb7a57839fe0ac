/*
 * Answers each GoalScored fact with a sound, a burst at the hoop and, for the player's goals, a
 * camera shake. The scorer and the points choose the sound and colour first; the burst and the
 * countdown tick then follow for either side.
 */
#include "game/guidance/feedback/GoalFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"

namespace Velmora {

GoalFeedbackSystem::GoalFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<FactEntity>(contexts.fact, FactMatcher::GoalScored().Added()), _contexts(contexts) {}

void GoalFeedbackSystem::Execute(std::vector<FactEntity*>& entities) {
    for (FactEntity* fact : entities) {
        const GoalScoredComponent& goal = *fact->goalScored();
        const FeedbackConfig& config = _feedback->Config();
        const bool big = goal.points >= 3 || goal.multiplied;
        const engine::Color* color = &config.enemyGoalColor;
        if (goal.byPlayer) {
            _feedback->Sound(big ? SoundId::GoalBig : SoundId::Goal);
            _feedback->Shake(big ? config.bigGoalShake : config.goalShake, config.shakeSeconds);
            // The bonus is tested before the points, so a multiplied three-point goal bursts in
            // bonusColor, not threePointColor.
            color = goal.multiplied      ? &config.bonusColor
                    : goal.points >= 3   ? &config.threePointColor
                    : goal.points == 2   ? &config.twoPointColor
                                         : &config.onePointColor;
        } else {
            _feedback->Sound(SoundId::GoalEnemy);
        }
        if (GameEntity* hoop = _contexts.game.scoreDetectorEntity(); hoop && hoop->hasTransform())
            _feedback->Effect(config.goalBurst, hoop->transform()->instance->Position(), color);
        // The pitch climbs as the score falls: 1.0 at 3, 1.12 at 2 and 1.24 at 1. A score of 0
        // makes no tick.
        if (goal.score >= 1 && goal.score <= 3)
            _feedback->Sound(SoundId::Countdown, 0.7f, 1.0f + 0.12f * static_cast<float>(3 - goal.score));
    }
}

} // namespace Velmora
