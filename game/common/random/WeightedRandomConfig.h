#pragma once
// Authored weights for a random pick (animation variety): index i is chosen with probability
// weights[i].weight / sum, drawn from the generator the caller passes (usually the engine's).
//   {"type": "WeightedRandomConfig", "weights": [{"name": "Idle", "weight": 3}, ...]}

#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {
class Random;
}

namespace Velmora {

class WeightedRandomConfig : public engine::Asset {
public:
    struct Weight {
        std::string name;
        int weight = 0;
    };

    std::vector<Weight> weights;

    // Recomputes the sum. A negative weight is bad data: it is reported (file, field) and counts as 0.
    void OnLoaded() override;

    // An index drawn by weight; 0 when every weight is zero or there are none. Reads the sum of the
    // last OnLoaded (assets made in code call OnLoaded after filling `weights`).
    int GetRandomIndex(engine::Random& random) const;

    int Sum() const { return _sum; }

private:
    int _sum = 0;
};

} // namespace Velmora
