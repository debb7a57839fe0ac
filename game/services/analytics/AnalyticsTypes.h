/*
 * Declares the registration function for this folder's scene component.
 */
#pragma once

namespace engine {
// A forward declaration is enough for a reference parameter.
class TypeRegistry;
}

namespace Velmora {

// AnalyticsApplicationEvents.
void RegisterAnalyticsTypes(engine::TypeRegistry& registry);

} // namespace Velmora
