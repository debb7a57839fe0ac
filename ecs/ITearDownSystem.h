#pragma once
// Runs once, when the tree is torn down.

#include "ecs/ISystem.h"

namespace ecs {

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

} // namespace ecs
