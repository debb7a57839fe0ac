#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The game flow's authored types: states, levels and zones, timers and pause.
void RegisterFlowTypes(engine::TypeRegistry& registry);

} // namespace Velmora
