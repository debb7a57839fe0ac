#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The skin shop's screen types (pages, items, footers, draw buttons, lottery, previews).
void RegisterShopTypes(engine::TypeRegistry& registry);

} // namespace Velmora
