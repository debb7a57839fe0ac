#pragma once
// The tree ticked once per physics step: the game itself.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class FixedStepSystems final : public InjectableFeature {
public:
    explicit FixedStepSystems(Contexts& contexts);
};

} // namespace Velmora
