#pragma once
// A character pushed: a tackle thuds and shows a star, a knockout ball crashes, bursts, shakes the
// camera hardest and holds the picture a few frames, a bumper boings and puffs, a capture swipes the
// ball away. Being tackled or knocked down is a heavy pulse for the player.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/guidance/feedback/FeedbackPlayer.h"

namespace Velmora {

class ImpactFeedbackSystem final : public ecs::ReactiveSystem<GameEntity>, public engine::di::Injectable<ImpactFeedbackSystem> {
public:
    explicit ImpactFeedbackSystem(Contexts& contexts);
    void Init(FeedbackPlayer& feedback) { _feedback = &feedback; }
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasPushed(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    FeedbackPlayer* _feedback = nullptr;
};

} // namespace Velmora
