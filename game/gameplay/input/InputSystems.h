#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Touch polling, first in every rendered frame.
class InputSystems final : public InjectableFeature {
public:
    explicit InputSystems(Contexts& contexts);
};

} // namespace Velmora
