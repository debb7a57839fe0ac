#pragma once
// The level's end: a win sting and confetti over the player, or a lose sting (the pulses are
// HapticFeedbackOnStageEndSystem's).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class ResultFeedbackSystem final : public ecs::ReactiveSystem<MetaEntity>, public engine::di::Injectable<ResultFeedbackSystem> {
public:
    explicit ResultFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback) { _feedback = &feedback; }
    using ecs::ReactiveSystem<MetaEntity>::Execute;

protected:
    bool Filter(MetaEntity* entity) override { return entity->hasGameResult(); }
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    FeedbackPlayer* _feedback = nullptr;
    Contexts& _contexts;
};

} // namespace Velmora
