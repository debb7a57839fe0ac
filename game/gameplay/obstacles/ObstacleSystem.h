#pragma once
// The bumpers: their timed cycles, then their contacts.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class ObstacleSystem final : public InjectableFeature {
public:
    explicit ObstacleSystem(Contexts& contexts);
};

} // namespace Velmora
