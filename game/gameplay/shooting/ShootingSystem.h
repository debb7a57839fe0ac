#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// The player's throws, then the magnets that steer thrown balls.
class ShootingSystem final : public InjectableFeature {
public:
    explicit ShootingSystem(Contexts& contexts);
};

} // namespace Velmora
