#pragma once
// Keeps an object alive when its scene is unloaded: its root moves into the scene named
// PersistentSceneName, created on first use and never unloaded by the game. An object below a root
// takes its whole root along (scenes hold root objects only).

#include "engine/scene/SceneObject.h"

namespace Velmora {

inline constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

void DontDestroyOnLoad(engine::SceneObject& object);

} // namespace Velmora
