#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The authored types of the game's interface features: the world-space widget pool's installer.
void RegisterGameUiTypes(engine::TypeRegistry& registry);

} // namespace Velmora
