#pragma once
// A throw whooshes (a knockout shot lower, the opponent's quieter).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class ShotFeedbackSystem final : public ecs::ReactiveSystem<FactEntity>, public engine::di::Injectable<ShotFeedbackSystem> {
public:
    explicit ShotFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback) { _feedback = &feedback; }
    using ecs::ReactiveSystem<FactEntity>::Execute;

protected:
    bool Filter(FactEntity* entity) override { return entity->hasBallShot(); }
    void Execute(std::vector<FactEntity*>& entities) override;

private:
    FeedbackPlayer* _feedback = nullptr;
};

} // namespace Velmora
