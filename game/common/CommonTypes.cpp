/*
 * Registers the shared building blocks of the game's data: an enumeration, a record, and the
 * assets and components that use them. The order matters, because a field's type name must be
 * known before the field is registered.
 */
#include "game/common/CommonTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/assets/SpriteDictionary.h"
#include "game/common/engine/PlatformEnable.h"
#include "game/common/engine/RuntimePlatform.h"
#include "game/common/engine/SpriteAnimation.h"
#include "game/common/logging/LoggerParameters.h"
#include "game/common/random/WeightedRandomConfig.h"
#include "game/common/timers/Timer.h"

namespace Velmora {

void RegisterCommonTypes(engine::TypeRegistry& registry) {
    // Enumerations and records first: the fields that use them look their names up.
    RegisterRuntimePlatformEnum(registry);
    // The dotted string is the record's full data name, matching the nesting of the C++ type.
    registry.Record<WeightedRandomConfig::Weight>("WeightedRandomConfig.Weight")
        .Field("name", &WeightedRandomConfig::Weight::name)
        .Field("weight", &WeightedRandomConfig::Weight::weight);

    RegisterSpriteDictionaryTypes(registry);
    // Has to follow the Weight record above, which describes the entries of weights.
    registry.Asset<WeightedRandomConfig>("WeightedRandomConfig").Field("weights", &WeightedRandomConfig::weights);
    // No fields, so data can place a Timer but sets no values on it here.
    registry.Component<Timer>("Timer");
    RegisterLoggingTypes(registry);
    registry.Component<PlatformEnable>("PlatformEnable")
        .Field("platforms", &PlatformEnable::platforms)
        .Field("enable", &PlatformEnable::enable);
    registry.Component<SpriteAnimation>("SpriteAnimation")
        .Field("uvTieX", &SpriteAnimation::uvTieX)
        .Field("uvTieY", &SpriteAnimation::uvTieY)
        .Field("fps", &SpriteAnimation::fps)
        .Field("material", &SpriteAnimation::material)
        .Field("startingFrame", &SpriteAnimation::startingFrame);
}

} // namespace Velmora
