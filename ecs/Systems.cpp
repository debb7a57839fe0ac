/*
 * Sorts added systems into one list per phase, so that running a phase is a plain loop without
 * type tests. The phase lists hold raw pointers to objects owned by the member list, and all lists
 * keep the order of adding. The three walks over reactive systems start from the execute list and
 * recurse into nested lists.
 */
#include "ecs/Systems.h"

#include "ecs/IReactiveSystem.h"

namespace ecs {

Systems& Systems::Add(std::unique_ptr<ISystem> system) {
    // Taken before the move, which leaves `system` null; the object itself stays where it is, so
    // the phase lists can point to it.
    ISystem* member = system.get();
    _members.push_back(std::move(system));
    if (auto* s = dynamic_cast<IInitializeSystem*>(member)) _initializeSystems.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(member)) _executeSystems.push_back(s);
    if (auto* s = dynamic_cast<ICleanupSystem*>(member)) _cleanupSystems.push_back(s);
    if (auto* s = dynamic_cast<ITearDownSystem*>(member)) _tearDownSystems.push_back(s);
    return *this;
}

void Systems::Initialize() {
    for (IInitializeSystem* system : _initializeSystems) system->Initialize();
}

void Systems::Execute() {
    for (IExecuteSystem* system : _executeSystems) system->Execute();
}

void Systems::Cleanup() {
    for (ICleanupSystem* system : _cleanupSystems) system->Cleanup();
}

void Systems::TearDown() {
    for (ITearDownSystem* system : _tearDownSystems) system->TearDown();
}

void Systems::ActivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Activate();
        // A nested list is an execute system too, so it is met here and passes the call on to its
        // own members.
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Deactivate();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems() {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) reactive->Clear();
        if (auto* nested = dynamic_cast<Systems*>(system)) nested->ClearReactiveSystems();
    }
}

} // namespace ecs
