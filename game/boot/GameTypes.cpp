#include "game/boot/GameTypes.h"

#include "engine/data/TypeRegistry.h"

namespace Velmora {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // Each feature adds its registration call here as it lands.
    (void)registry;
}

} // namespace Velmora
