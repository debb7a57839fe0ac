#pragma once

#include <string>
#include <vector>

#include "game/flow/levels/LevelConfig.h"

namespace Velmora {

// A zone: the translation key of its name (empty: none) and its levels in play order.
class ZoneConfig {
public:
    std::string name;
    std::vector<LevelConfig> levels;
};

} // namespace Velmora
