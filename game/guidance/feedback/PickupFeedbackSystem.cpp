/*
 * Turns each added BallPicked fact into a sound and, for the player, a haptic pulse and a sparkle.
 * All of it goes through the injected FeedbackPlayer, so Init must run before Execute.
 */
#include "game/guidance/feedback/PickupFeedbackSystem.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"
#include "game/shared/HapticFeedbcakType.h"

namespace Velmora {

PickupFeedbackSystem::PickupFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<FactEntity>(contexts.fact, FactMatcher::BallPicked().Added()) {}

void PickupFeedbackSystem::Execute(std::vector<FactEntity*>& entities) {
    for (FactEntity* fact : entities) {
        GameEntity* character = fact->ballPicked()->character.Get();
        // A fact whose character resolves to null still sounds, at the opponent's volume.
        const bool player = character && character->isPlayer();
        // A count of 1 or less keeps pitch 1.0, 5 gives 1.28, 12 gives 1.77, and from 13 on the
        // 1.8 cap holds.
        const float pitch = std::min(1.8f, 1.0f + 0.07f * static_cast<float>(std::max(0, fact->ballPicked()->count - 1)));
        _feedback->Sound(SoundId::Pickup, player ? 0.8f : 0.35f, pitch);
        if (!player) continue;
        _feedback->Haptic(HapticFeedbcakType::LightImpact);
        if (character->hasTransform())
            _feedback->Effect(_feedback->Config().pickupSparkle, character->transform()->instance->Position() + engine::Vector3(0, 1.2f, 0));
    }
}

} // namespace Velmora
