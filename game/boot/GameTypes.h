#pragma once
// Registers every type the game's data files may name (behaviours, configuration assets, records,
// enumerations) with the engine's type registry. One explicit list: C++ has no reflection, and a
// missing registration should be found here, not in a linker's dead-code pass.

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterGameTypes(engine::TypeRegistry& registry);

} // namespace Velmora
