#pragma once
// Switches of the takeover feature (configuration asset, chosen per A/B variant).

#include "engine/data/Asset.h"

namespace Velmora {

class TakeoverConfig final : public engine::Asset {
public:
    // Standing next to the opponent fills its ball's takeoverProgress until the ball changes owner.
    bool captureTakeover = false;
};

} // namespace Velmora
