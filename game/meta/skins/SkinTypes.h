#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// Rarity, Skin, SkinsConfig and SkinBehaviour.
void RegisterSkinTypes(engine::TypeRegistry& registry);

} // namespace Velmora
