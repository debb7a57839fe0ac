#pragma once

#include <string>

#include "ecsgen/Contexts.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

// The level-end labels' text: the round amount of `type` in plain decimal ("0" while there are no
// round amounts), followed by `suffix`.
std::string RoundAmountText(const Contexts& contexts, ResourceType type, const std::string& suffix);

} // namespace Velmora
