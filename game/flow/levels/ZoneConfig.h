#pragma once

#include <vector>

#include "game/flow/levels/LevelConfig.h"

namespace Velmora {

// A zone: its levels in play order.
class ZoneConfig {
public:
    std::vector<LevelConfig> levels;
};

} // namespace Velmora
