#pragma once
// A named index over the entities of a context, kept up to date through a group.

#include <string>

namespace ecs {

class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& Name() const = 0;
    // Starts following the group again and indexes its current members.
    virtual void Activate() = 0;
    // Stops following the group and forgets (releases) every indexed entity.
    virtual void Deactivate() = 0;
};

} // namespace ecs
