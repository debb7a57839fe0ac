#pragma once

#include "engine/tasks/Task.h"

namespace Velmora {

// A step of the boot sequence after the scenes are loaded (the stored level is loaded by one).
class IBootOperation {
public:
    virtual ~IBootOperation() = default;
    virtual engine::Task<> Invoke() = 0;
};

} // namespace Velmora
