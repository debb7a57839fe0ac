/*
 * Turns changes of a component's enabled flag and of its object's live state into Awake, OnEnable
 * and OnDisable calls. SetEnabled leads to RefreshLifecycle, which compares the wanted state with
 * _enabledCalled and runs just the callback that closes the gap, so repeating it with the same
 * state does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

component_types::TypeId Component::AssignTypeId() const {
    _typeId = component_types::Register(typeid(*this));
    return _typeId;
}
Engine& Component::GetEngine() const { return _owner->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SceneObject::NoteStructureChange();
    // While the object is under construction the flag is merely stored; a later
    // RefreshLifecycle(true) reads it.
    if (_owner && !_owner->_constructing && !IsDestroyed()) RefreshLifecycle(_owner->ActiveInHierarchy());
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _enabledCalled && !IsDestroyed() && _owner && _owner->ActiveInHierarchy();
}

// Brings the component's lifecycle in line with whether its object is live (active in the
// hierarchy and fully built).
void Component::RefreshLifecycle(bool live) {
    if (_destroyCalled) return;
    if (live && !_awoken) {
        // Set before Awake runs, so a refresh triggered from inside Awake does not wake it twice.
        _awoken = true;
        if (auto* b = ComponentCast<Behaviour>(this)) _owner->GetEngine().Scenes().Objects().Register(*b);
        RunGuarded("Awake", [&] { Awake(); });
        // Awake may have destroyed the component or deactivated its object, which makes `live`
        // stale.
        if (IsDestroyed() || !_owner->ActiveInHierarchy()) return;
    }
    bool shouldBeEnabled = live && _enabled;
    if (shouldBeEnabled && !_enabledCalled) {
        _enabledCalled = true;
        RunGuarded("OnEnable", [&] { OnEnable(); });
    } else if (!shouldBeEnabled && _enabledCalled) {
        _enabledCalled = false;
        RunGuarded("OnDisable", [&] { OnDisable(); });
    }
}

} // namespace engine
