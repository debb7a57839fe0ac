#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The resource enumeration and record, and the labels and indicators.
void RegisterResourceTypes(engine::TypeRegistry& registry);

} // namespace Velmora
