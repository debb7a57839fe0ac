#pragma once
// Removes LevelLoading once its load finished. A failed load is reported once, with its error (which
// names the level scene), and the load is forgotten, so a new level request can load again.

#include "ecs/IExecuteSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class WaitForLevelLoadSystem final : public ecs::IExecuteSystem {
public:
    explicit WaitForLevelLoadSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

} // namespace Velmora
