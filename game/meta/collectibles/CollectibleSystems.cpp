#include "game/meta/collectibles/CollectibleSystems.h"

#include "game/gameplay/balls/PickCollectibleBallsSystem.h"

namespace Velmora {

CollectibleSystems::CollectibleSystems(Contexts& contexts) {
    //                                            PickCollectibleSystem: coins, gems and keys
    Add<PickCollectibleBallsSystem>(contexts); // balls into the characters' stacks
    //                                            EnableKeySystem, PickOfferSystem, CatchCollectibleWithMagnetSystem,
    //                                            PullWithMagnetSystem, SaveCollectedCollectibleSystem
}

} // namespace Velmora
