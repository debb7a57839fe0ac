#pragma once
// A ball picked up: a pluck whose pitch rises with the stack (quieter for the opponent); the player's
// pickup also sparkles at the hands and gives a light pulse.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class PickupFeedbackSystem final : public ecs::ReactiveSystem<FactEntity>, public engine::di::Injectable<PickupFeedbackSystem> {
public:
    explicit PickupFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback) { _feedback = &feedback; }
    using ecs::ReactiveSystem<FactEntity>::Execute;

protected:
    bool Filter(FactEntity* entity) override { return entity->hasBallPicked(); }
    void Execute(std::vector<FactEntity*>& entities) override;

private:
    FeedbackPlayer* _feedback = nullptr;
};

} // namespace Velmora
