#pragma once
// Base of a scene singleton behaviour: class Timer : public Manager<Timer> { ... }.
//   Instance()      the registered object; until one is registered, every call looks through the
//                   T objects attached so far (in attach order) and registers the first one that is
//                   active in the hierarchy and not destroyed
//   SetInstance()   registers an object (null clears)
//   HasInstance()   an object is registered and still exists (no search)
// When a manager wakes while another object is the instance, it destroys its whole scene object;
// otherwise it becomes the instance and Initialize() runs. Destroying the instance or quitting the
// application clears the registration. One registration per T for the process; it reads as none
// once its object is destroyed. Subclasses set up in Initialize(); subclasses that override
// OnDestroy or OnApplicationQuit call this base's version. PersistentManager is this same base with
// one more step on registration.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

template <typename T> class Manager : public engine::Behaviour {
public:
    static T* Instance() {
        // A registration whose object is gone counts as none, so a later manager can be found.
        if (!_isInstanceCached || _instance.IsGone()) {
            _instance.Reset(FirstLiveCandidate());
            _isInstanceCached = _instance.Get() != nullptr;
        }
        return _instance.Get();
    }
    static void SetInstance(T* instance) {
        _instance.Reset(instance);
        _isInstanceCached = instance != nullptr;
    }
    static bool HasInstance() { return _instance.Get() != nullptr; }

protected:
    virtual void Initialize() {}
    // Runs once the object is the instance, before Initialize.
    virtual void OnRegistered() {}

    void Awake() final {
        T* self = static_cast<T*>(this);
        T* current = Instance();
        if (current && current != self) {
            GetEngine().Scenes().Destroy(GetSceneObject());
            return;
        }
        SetInstance(self);
        OnRegistered();
        Initialize();
    }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) SetInstance(nullptr);
    }
    void OnApplicationQuit() override { SetInstance(nullptr); }
    // Every T is a candidate from the moment it is attached, so Instance() can find one that has
    // not woken yet (a scene's objects are all built before any of them wakes) without a search
    // through some process-wide engine.
    void OnAttached() override { _candidates.emplace_back(static_cast<T*>(this)); }

private:
    static T* FirstLiveCandidate() {
        std::erase_if(_candidates, [](const engine::WeakRef<T>& ref) { return !ref; });
        for (const engine::WeakRef<T>& ref : _candidates) {
            T* candidate = ref.Get();
            if (candidate->GetSceneObject().ActiveInHierarchy() && !candidate->GetSceneObject().IsDestroyed())
                return candidate;
        }
        return nullptr;
    }

    inline static std::vector<engine::WeakRef<T>> _candidates;
    inline static engine::WeakRef<T> _instance;
    inline static bool _isInstanceCached = false;
};

} // namespace Velmora
