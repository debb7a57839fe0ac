#pragma once
// Base of a singleton behaviour that outlives the scene it was loaded with: a Manager<T> (same
// Instance / SetInstance / HasInstance, same handling of duplicates and clearing) whose instance is
// kept alive across scene unloads (DontDestroyOnLoad) before Initialize() runs.

#include "game/common/managers/DontDestroyOnLoad.h"
#include "game/common/managers/Manager.h"

namespace Velmora {

template <typename T> class PersistentManager : public Manager<T> {
protected:
    void OnRegistered() final { DontDestroyOnLoad(this->GetSceneObject()); }
};

} // namespace Velmora
