#pragma once

namespace engine {
class TypeRegistry;
}

namespace Velmora {

// The opponent's and contact's authored types: EnemyConfig and TakeoverConfig, the character and
// bumper behaviours, the animator state behaviours and the enumerations they author.
void RegisterContactTypes(engine::TypeRegistry& registry);

} // namespace Velmora
