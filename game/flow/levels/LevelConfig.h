#pragma once

#include <memory>
#include <string>

#include "game/flow/levels/FieldConfig.h"

namespace Velmora {

// One level: its scene and its field.
class LevelConfig {
public:
    std::string sceneName;
    std::shared_ptr<FieldConfig> fieldConfig;
};

} // namespace Velmora
