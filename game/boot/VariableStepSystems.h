#pragma once
// The tree ticked once per rendered frame: what follows the screen.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class VariableStepSystems final : public InjectableFeature {
public:
    explicit VariableStepSystems(Contexts& contexts);
};

} // namespace Velmora
