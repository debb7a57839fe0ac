#pragma once
// The "Save System" feature of the physics-step tree: handles the step's save request. It runs
// after the spawning systems and before the input cleanup.

#include "game/shared/loop/InjectableFeature.h"

namespace Velmora {

class Contexts;

class SaveSystem final : public InjectableFeature {
public:
    explicit SaveSystem(Contexts& contexts);
};

} // namespace Velmora
