#pragma once
// A goal: the player's chimes (a bigger one for three points or a bonus area), bursts at the hoop in
// the colour of its points and shakes the camera a little; the opponent's is a duller sound and a red
// burst. Once a side is down to its last points, a countdown tick rises towards the end.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class GoalFeedbackSystem final : public ecs::ReactiveSystem<FactEntity>, public engine::di::Injectable<GoalFeedbackSystem> {
public:
    explicit GoalFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback) { _feedback = &feedback; }
    using ecs::ReactiveSystem<FactEntity>::Execute;

protected:
    bool Filter(FactEntity* entity) override { return entity->hasGoalScored(); }
    void Execute(std::vector<FactEntity*>& entities) override;

private:
    FeedbackPlayer* _feedback = nullptr;
    Contexts& _contexts;
};

} // namespace Velmora
