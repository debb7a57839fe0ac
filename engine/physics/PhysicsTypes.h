#pragma once
// Registers the physics components and enumerations for data files (scenes, templates).
// Call once at start-up, before loading data; calling again is harmless.

namespace engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

} // namespace engine
