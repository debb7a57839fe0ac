#pragma once
// Registers the A/B test assets (GameConfiguration, ConfigVariant, ABTestConfigMap, ABTestInstaller)
// with the type registry, under their class names and with their authored fields.

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterABTestTypes(engine::TypeRegistry& registry);

} // namespace Velmora
