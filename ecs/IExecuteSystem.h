#pragma once
// Runs every tick, in the execute phase.

#include "ecs/ISystem.h"

namespace ecs {

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

} // namespace ecs
