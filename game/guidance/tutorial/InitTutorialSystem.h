#pragma once
// Start-up: the Tutorial entity that holds the step showing.

#include "ecs/IInitializeSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class InitTutorialSystem final : public ecs::IInitializeSystem {
public:
    explicit InitTutorialSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override { _contexts.meta.isTutorial(true); }

private:
    Contexts& _contexts;
};

} // namespace Velmora
