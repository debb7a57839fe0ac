#pragma once
// The collectibles' tuning: the magnet pull over time, whether the player's pickups are remembered,
// and how often keys appear.

#include "engine/data/Asset.h"
#include "engine/data/AnimationCurve.h"

namespace Velmora {

class CollectibleConfig final : public engine::Asset {
public:
    engine::AnimationCurve magnetForce; // seconds since the catch → pull factor
    bool persistentCollectibles = true;
    int numLevelsForKeys = 3; // keys show when the completed levels are a multiple of it (0: always)
};

} // namespace Velmora
