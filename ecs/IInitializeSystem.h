#pragma once
// Runs once, when the tree is initialised.

#include "ecs/ISystem.h"

namespace ecs {

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

} // namespace ecs
