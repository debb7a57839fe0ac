#include "game/meta/collectibles/CollectibleSystems.h"

#include "game/gameplay/balls/PickCollectibleBallsSystem.h"
#include "game/meta/collectibles/CatchCollectibleWithMagnetSystem.h"
#include "game/meta/collectibles/EnableKeySystem.h"
#include "game/meta/collectibles/ForgetPassedZoneCollectiblesSystem.h"
#include "game/meta/collectibles/EndMagnetPullSystem.h"
#include "game/meta/collectibles/PickCollectibleSystem.h"
#include "game/meta/collectibles/PullWithMagnetSystem.h"
#include "game/meta/collectibles/RemoveCollectedCollectibleSystem.h"
#include "game/meta/collectibles/SaveCollectedCollectibleSystem.h"
#include "game/meta/offers/PickOfferSystem.h"

namespace Velmora {

CollectibleSystems::CollectibleSystems(Contexts& contexts) {
    Add<ForgetPassedZoneCollectiblesSystem>(contexts); // a zone left behind is never played again
    Add<RemoveCollectedCollectibleSystem>(contexts); // taken before in this level: gone before any contact
    Add<PickCollectibleSystem>(contexts);            // coins, gems and keys
    Add<PickCollectibleBallsSystem>(contexts);       // balls into the characters' stacks
    Add<EnableKeySystem>(contexts);                  // keys only on some levels
    Add<PickOfferSystem>(contexts);                  // the game over's offer, before the round is banked
    Add<CatchCollectibleWithMagnetSystem>(contexts); // magnets and balls catch collectibles
    Add<PullWithMagnetSystem>(contexts);             // and pull them
    Add<SaveCollectedCollectibleSystem>(contexts);   // the player's pickups are remembered
    Add<EndMagnetPullSystem>(contexts);              // a change of the round amounts ends the pulls
}

} // namespace Velmora
