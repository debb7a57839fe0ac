/*
 * Registers the collectible config and the pickup animation view, mapping each exposed member to a
 * text name.
 */
#include "game/meta/collectibles/CollectibleTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "game/meta/collectibles/CollectibleConfig.h"
#include "game/services/abtest/ConfigAssetTypes.h"
#include "game/meta/collectibles/PickupAnimationView.h"

namespace Velmora {

void RegisterCollectibleTypes(engine::TypeRegistry& r) {
    ConfigAssetTypes::Register<CollectibleConfig>(r, "CollectibleConfig")
        .Field("magnetForce", &CollectibleConfig::magnetForce)
        .Field("persistentCollectibles", &CollectibleConfig::persistentCollectibles)
        .Field("numLevelsForKeys", &CollectibleConfig::numLevelsForKeys);
    // Min(0) is chained directly after duration, so a new field belongs behind it, where it cannot
    // come between the two.
    r.Component<PickupAnimationView>("PickupAnimationView")
        .Field("particleSystem", &PickupAnimationView::particleSystem)
        .Field("duration", &PickupAnimationView::duration)
        .Min(0);
}

} // namespace Velmora
