/*
 * Answers a GameResult added in the Meta context with a sound and, on a win, with confetti. The
 * result's entity supplies only the value; the position comes from the player entity of the Game
 * context.
 */
#include "game/guidance/feedback/ResultFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"

namespace Velmora {

ResultFeedbackSystem::ResultFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameResult().Added()), _contexts(contexts) {}

void ResultFeedbackSystem::Execute(std::vector<MetaEntity*>& entities) {
    for (MetaEntity* entity : entities) {
        const GameResult result = entity->gameResult()->value;
        if (result == GameResult::Failure) _feedback->Sound(SoundId::Lose);
        // Failure has already sounded above, so it leaves here along with a result that is neither
        // won nor lost.
        if (result != GameResult::Success) continue;
        // The win sounds even without a player entity or its transform; only the confetti needs a
        // position.
        _feedback->Sound(SoundId::Win);
        // It rains on the winner, whom the end-of-level view frames.
        if (GameEntity* winner = _contexts.game.playerEntity(); winner && winner->hasTransform())
            _feedback->Effect(_feedback->Config().confetti, winner->transform()->instance->Position() + engine::Vector3(0, 5, 0));
    }
}

} // namespace Velmora
