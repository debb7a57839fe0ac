#pragma once
// Base of every component. Components are plain data objects owned by their context: they are made
// only through Entity::CreateComponent (which reuses the per-index pool first) and go back to that pool
// when they are removed or replaced. A component object must not be kept or read after that.

namespace ecs {

class IComponent {
public:
    virtual ~IComponent() = default;
};

} // namespace ecs
