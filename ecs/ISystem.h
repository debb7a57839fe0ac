#pragma once
// Base of every system. A system takes part in the phases whose interfaces it implements.

namespace ecs {

class ISystem {
public:
    virtual ~ISystem() = default;
};

} // namespace ecs
