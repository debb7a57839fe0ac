#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// The field's points when play starts, and new balls for the ones that left.
class SpawningSystem final : public InjectableFeature {
public:
    explicit SpawningSystem(Contexts& contexts);
};

} // namespace Velmora
