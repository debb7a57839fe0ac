#include "game/meta/collectibles/CollectibleTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "game/meta/collectibles/PickupAnimationView.h"

namespace Velmora {

void RegisterCollectibleTypes(engine::TypeRegistry& r) {
    r.Component<PickupAnimationView>("PickupAnimationView")
        .Field("particleSystem", &PickupAnimationView::particleSystem)
        .Field("duration", &PickupAnimationView::duration)
        .Min(0);
}

} // namespace Velmora
