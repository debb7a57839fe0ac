#pragma once
// Runs every tick after the whole execute phase of the tree.

#include "ecs/ISystem.h"

namespace ecs {

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

} // namespace ecs
