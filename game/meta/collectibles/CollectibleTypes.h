#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The field collectibles' behaviours.
void RegisterCollectibleTypes(engine::TypeRegistry& registry);

} // namespace Velmora
