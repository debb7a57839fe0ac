#pragma once
// The feature flags that are on (a configuration asset of the game configuration, so an A/B variant
// may replace it).

#include <memory>
#include <vector>

#include "engine/data/Asset.h"
#include "game/devtools/ScriptableFlag.h"

namespace Velmora {

class ActiveFlags final : public engine::Asset {
public:
    std::vector<std::shared_ptr<ScriptableFlag>> list;

    bool IsOn(const ScriptableFlag& flag) const {
        for (const auto& on : list)
            if (on.get() == &flag) return true;
        return false;
    }
};

} // namespace Velmora
