#pragma once
// A piece of a scene object: behaviours, colliders, bodies, animators, UI elements ...
// Lifecycle (driven by the engine, main thread):
//   Awake      once, the first time the object is active in the hierarchy (after injection)
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy
//   OnDisable  each time it stops being so (disable, deactivation, destruction)
//   OnDestroy  once, when destroyed, only if it was awoken
//   OnDetached once, when destroyed, whether it woke or not (the last call it gets)
// Engine modules derive from Component for their own parts and register/unregister in OnEnable/OnDisable.

#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;

class Component : public EngineObject {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not being destroyed).
    bool IsActiveAndEnabled() const;
    bool IsAwake() const { return _awoken; }

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A message by method name ("StartPooled", "DestroyPooled"); components that do not know it ignore it.
    virtual void OnMessage(std::string_view method) {}
    // Called once the component is attached to its object (before Awake, also for inactive objects).
    virtual void OnAttached() {}
    // Called once when the component is destroyed, after OnDisable and OnDestroy, also when it never
    // woke (its object stayed inactive, or deactivated itself while being injected). Undo here what
    // OnAttached or injection set up, such as subscriptions.
    virtual void OnDetached() {}

private:
    friend class SceneObject;
    friend class ObjectRegistry;
    template <typename T> friend T* ComponentCast(Component* component);
    void RefreshLifecycle(bool live);
    component_types::TypeId AssignTypeId() const;

    mutable component_types::TypeId _typeId = 0; // the number of its own type, once looked up

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;
    bool _destroyCalled = false;
};

// The component as a T (its own type, a base or an interface of it), or null: what dynamic_cast<T*>
// answers, from the table of component_types after the first time.
template <typename T> T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        using namespace component_types;
        if (!component) return nullptr;
        const TypeId own = component->_typeId ? component->_typeId : component->AssignTypeId();
        const TypeId target = IdOf<T>();
        const CastEntry* entry = nullptr;
        if (own < rows.size() && target < rows[own].size() && rows[own][target].state != 0)
            entry = &rows[own][target];
        else
            entry = &Learn(*component, own, target, [](Component* c) -> void* { return dynamic_cast<T*>(c); });
        return entry->state > 0 ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry->offset) : nullptr;
    }
}

} // namespace engine
