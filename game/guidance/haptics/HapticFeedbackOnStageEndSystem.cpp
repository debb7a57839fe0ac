/*
 * Turns a decided GameResult in the Meta context into one pulse, requested from the injected
 * haptics service; Init must have set that service before results arrive.
 */
#include "game/guidance/haptics/HapticFeedbackOnStageEndSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/shared/GameState.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {

HapticFeedbackOnStageEndSystem::HapticFeedbackOnStageEndSystem(Contexts& contexts)
    : ecs::ReactiveSystem<MetaEntity>(contexts.meta, MetaMatcher::GameResult().Added()) {}

void HapticFeedbackOnStageEndSystem::Execute(std::vector<MetaEntity*>& entities) {
    for (MetaEntity* entity : entities) {
        // Read when Execute runs, not when the component was added, so a result changed in between
        // counts with its latest value.
        const GameResult result = entity->gameResult()->value;
        if (result == GameResult::Failure) _haptics->Haptic(HapticFeedbcakType::Failure);
        else if (result == GameResult::Success) _haptics->Haptic(HapticFeedbcakType::Success);
    }
}

} // namespace Velmora
