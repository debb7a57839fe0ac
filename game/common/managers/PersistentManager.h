#pragma once
// Base of a singleton behaviour that outlives the scene it was loaded with.
//   Instance()      the registered object, searching the loaded scenes whenever none is registered
//                   or it was destroyed
//   SetInstance()   registers an object (null clears)
//   HasInstance()   an object is registered and still exists (no search)
// When a second one wakes it destroys its own scene object; the first one is kept alive across
// scene unloads (DontDestroyOnLoad) before Initialize() runs. Destroying the instance or quitting
// the application clears the registration. Subclasses that override OnDestroy or
// OnApplicationQuit call this base's version.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/common/managers/DontDestroyOnLoad.h"
#include "game/common/managers/FindObjectOfType.h"

namespace Velmora {

template <typename T> class PersistentManager : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) _instance.Reset(FindObjectOfType<T>());
        return _instance.Get();
    }
    static void SetInstance(T* instance) { _instance.Reset(instance); }
    static bool HasInstance() { return _instance.Get() != nullptr; }

protected:
    virtual void Initialize() {}

    void Awake() final {
        T* self = static_cast<T*>(this);
        T* current = Instance();
        if (current && current != self) {
            GetEngine().Destroy(GetSceneObject());
            return;
        }
        SetInstance(self);
        DontDestroyOnLoad(GetSceneObject());
        Initialize();
    }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) SetInstance(nullptr);
    }
    void OnApplicationQuit() override { SetInstance(nullptr); }

private:
    inline static engine::WeakRef<T> _instance;
};

} // namespace Velmora
