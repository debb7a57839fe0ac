/*
 * Decides once, on waking, whether the object is active; an empty platform list gives the opposite
 * of enable.
 */
#include "game/common/engine/PlatformEnable.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Velmora {

void PlatformEnable::Awake() {
    bool listed = std::find(platforms.begin(), platforms.end(), CurrentPlatform()) != platforms.end();
    GetSceneObject().SetActive(listed ? enable : !enable);
}

} // namespace Velmora
