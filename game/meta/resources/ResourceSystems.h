#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Banked and round amounts: loaded, saved, counted as collected, banked on a win, reset at gameplay.
class ResourceSystems final : public InjectableFeature {
public:
    explicit ResourceSystems(Contexts& contexts);
};

} // namespace Velmora
