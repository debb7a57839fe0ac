#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Pickups of the field's collectibles and balls.
class CollectibleSystems final : public InjectableFeature {
public:
    explicit CollectibleSystems(Contexts& contexts);
};

} // namespace Velmora
