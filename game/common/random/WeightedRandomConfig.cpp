/*
 * Picks an index by weight: loading turns negative weights into 0 and stores the sum, and a draw
 * walks the running total until it passes a random number taken against that sum.
 */
#include "game/common/random/WeightedRandomConfig.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"

namespace Velmora {

void WeightedRandomConfig::OnLoaded() {
    _sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i].weight < 0) {
            engine::DataError error(SourceFile().empty() ? AssetName() : SourceFile(),
                                    fmt::format("/weights/{}/weight", i),
                                    fmt::format("weight {} is negative; it counts as 0", weights[i].weight));
            engine::Log::Error(error.what());
            weights[i].weight = 0;
        }
        _sum += weights[i].weight;
    }
}

int WeightedRandomConfig::GetRandomIndex(engine::Random& random) const {
    int r = _sum > 0 ? random.Range(0, _sum) : 0;
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i].weight;
        // Strictly greater, so an entry of weight 0 is never picked here: with weights 3, 0, 2 a
        // draw of 3 passes over indexes 0 and 1 (total 3) and gives 2.
        if (total > r) return static_cast<int>(i);
    }
    return 0;
}

} // namespace Velmora
