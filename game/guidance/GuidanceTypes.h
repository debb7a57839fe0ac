#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Tutorials and haptics: their behaviours and installers.
void RegisterGuidanceTypes(engine::TypeRegistry& registry);

} // namespace Velmora
