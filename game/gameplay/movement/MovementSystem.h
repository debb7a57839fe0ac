#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// Movement commands of the characters, taking effect at the next physics step.
class MovementSystem final : public InjectableFeature {
public:
    explicit MovementSystem(Contexts& contexts);
};

} // namespace Velmora
