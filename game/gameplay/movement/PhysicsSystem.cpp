#include "game/gameplay/movement/PhysicsSystem.h"

#include "game/gameplay/movement/SyncRigidbodySystem.h"
#include "game/gameplay/movement/TickPhysicsSystem.h"

namespace Velmora {

PhysicsSystem::PhysicsSystem(Contexts& contexts) {
    Add<TickPhysicsSystem>(contexts);   // advances the physics worlds by the fixed step
    Add<SyncRigidbodySystem>(contexts); // rigid-body poses and velocities into components
}

} // namespace Velmora
