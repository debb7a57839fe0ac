#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The authored types of the object pools: prewarm lists, the installer and the pooled-effect behaviours.
void RegisterPoolingTypes(engine::TypeRegistry& registry);

} // namespace Velmora
