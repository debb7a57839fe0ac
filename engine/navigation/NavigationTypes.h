#pragma once
// Registers the navigation components for data files. Call once at start-up; calling again is harmless.

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& registry);

} // namespace engine
