#pragma once

#include <memory>
#include <string>

#include "game/flow/levels/FieldConfig.h"

namespace Velmora {

// One level: its scene, its field and the translation key of what is new in it (the level intro's
// line; empty: no intro).
class LevelConfig {
public:
    std::string sceneName;
    std::shared_ptr<FieldConfig> fieldConfig;
    std::string intro;
};

} // namespace Velmora
