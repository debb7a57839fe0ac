/*
 * Ties each A/B test asset class to the name and member pointers through which the type registry
 * knows it. GameConfiguration's private _name is not registered, so a configuration that was not
 * made by CopyNamed answers Name() with its asset name.
 */
#include "game/services/abtest/ABTestTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/services/abtest/ABTestConfigMap.h"
#include "game/services/abtest/ABTestInstaller.h"
#include "game/services/abtest/ConfigVariant.h"
#include "game/services/abtest/GameConfiguration.h"

namespace Velmora {

void RegisterABTestTypes(engine::TypeRegistry& r) {
    r.Asset<GameConfiguration>("GameConfiguration").Field("configs", &GameConfiguration::configs);
    r.Asset<ConfigVariant>("ConfigVariant").Field("overrides", &ConfigVariant::overrides);
    r.Asset<ABTestConfigMap>("ABTestConfigMap")
        .Field("forceDefault", &ABTestConfigMap::forceDefault)
        .Field("forcedVariant", &ABTestConfigMap::forcedVariant)
        .Field("defaultConfig", &ABTestConfigMap::defaultConfig)
        .Field("variants", &ABTestConfigMap::variants);
    // The installer's only field is its map; the default configuration and the variants are
    // reached through that map.
    r.Asset<ABTestInstaller>("ABTestInstaller").Field("configMap", &ABTestInstaller::configMap);
}

} // namespace Velmora
