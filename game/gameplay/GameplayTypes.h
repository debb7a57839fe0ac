#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The round's authored types: configuration assets, behaviours and installers.
void RegisterGameplayTypes(engine::TypeRegistry& registry);

} // namespace Velmora
