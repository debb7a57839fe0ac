#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// The explicit physics step, then the copy of the new rigid-body state into components.
class PhysicsSystem final : public InjectableFeature {
public:
    explicit PhysicsSystem(Contexts& contexts);
};

} // namespace Velmora
