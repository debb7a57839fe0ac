#include "game/meta/storage/SaveSystem.h"

#include "game/meta/storage/HandleSaveRequestSystem.h"

namespace Velmora {

SaveSystem::SaveSystem(Contexts& contexts) : InjectableFeature("Save System") {
    Add<HandleSaveRequestSystem>(contexts); // flush once for the step's SaveRequest, then clear it
}

} // namespace Velmora
