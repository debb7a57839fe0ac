#pragma once
// An execute system driven by a collector: it acts only when entities were gathered since its last
// run. Active from construction.

#include "ecs/IExecuteSystem.h"

namespace ecs {

class IReactiveSystem : public IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Forgets what was gathered without acting on it.
    virtual void Clear() = 0;
};

} // namespace ecs
