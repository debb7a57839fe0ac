/*
 * Builds a label text from the round map and a suffix.
 */
#include "game/meta/resources/RoundAmountText.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "game/meta/resources/ResourceLabel.h"

namespace Velmora {

std::string RoundAmountText(const Contexts& contexts, ResourceType type, const std::string& suffix) {
    // A missing map and a missing entry both give 0; 7 with the suffix " x" becomes "7 x".
    int amount = contexts.meta.hasRoundResources() ? AmountIn(contexts.meta.roundResources()->values, type) : 0;
    return std::to_string(amount) + suffix;
}

} // namespace Velmora
