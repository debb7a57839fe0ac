#pragma once

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

// The initial state, the pool cleaning on a level request and the save on game over.
class GameStateSystem final : public InjectableFeature {
public:
    explicit GameStateSystem(Contexts& contexts);
};

} // namespace Velmora
