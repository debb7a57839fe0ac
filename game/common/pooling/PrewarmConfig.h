#pragma once
// Configuration asset: the templates to prewarm and their idle counts, applied in list order.
//   {"type": "PrewarmConfig", "list": [{"prefab": "Ball", "count": 8}]}

#include <vector>

#include "engine/data/Asset.h"
#include "game/common/pooling/Prewarm.h"

namespace Velmora {

class PrewarmConfig final : public engine::Asset {
public:
    std::vector<Prewarm> list;
};

} // namespace Velmora
