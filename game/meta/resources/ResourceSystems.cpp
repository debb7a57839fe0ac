#include "game/meta/resources/ResourceSystems.h"

#include "game/meta/resources/AddRoundResourceSystem.h"
#include "game/meta/resources/CollectRoundResourceSystem.h"
#include "game/meta/resources/InitResourceSystem.h"
#include "game/meta/resources/ResetRoundResourcesSystem.h"
#include "game/meta/resources/SaveResourceSystem.h"

namespace Velmora {

ResourceSystems::ResourceSystems(Contexts& contexts) {
    Add<InitResourceSystem>(contexts);         // banked amounts from the store
    Add<AddRoundResourceSystem>(contexts);     // collected resources into the round amounts
    Add<CollectRoundResourceSystem>(contexts); // a won level banks them
    Add<ResetRoundResourcesSystem>(contexts);  // gameplay starts from zero
    // Last, so a bank changed in this step is written before the same step's flush (a game over's
    // save request is handled later in the step).
    Add<SaveResourceSystem>(contexts);
}

} // namespace Velmora
