/*
 * Sets the object's active state from whether its list holds a flag that is on; null entries are
 * skipped and an empty list counts as off.
 */
#include "game/devtools/FlagSwitcher.h"

#include "engine/scene/SceneObject.h"

namespace Velmora {

void FlagSwitcher::Init(ActiveFlags& activeFlags) {
    bool on = false;
    for (const auto& flag : flags)
        if (flag && activeFlags.IsOn(*flag)) on = true;
    GetSceneObject().SetActive(behavior == Behavior::ActiveIfFlags ? on : !on);
}

} // namespace Velmora
