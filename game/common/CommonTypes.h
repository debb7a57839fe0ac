#pragma once
// Registers the toolkit's authored types (behaviours, assets, records, enumerations) with the type
// registry: LoggerParameters, Timer, PlatformEnable, SpriteAnimation, WeightedRandomConfig, SpriteDictionary and
// their records and enumerations. Called once at start-up from RegisterGameTypes.

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterCommonTypes(engine::TypeRegistry& registry);

} // namespace Velmora
