/*
 * Steps both physics worlds by the same FixedStep, so their simulated times advance equally. Init
 * must set all three pointers before Execute, which uses them unchecked.
 */
#include "game/gameplay/movement/TickPhysicsSystem.h"

#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/shared/loop/FrameTimer.h"

namespace Velmora {

void TickPhysicsSystem::Init(FrameTimer& frameTimer, engine::PhysicsWorld& world, engine::Physics2DWorld& world2D) {
    _frameTimer = &frameTimer;
    _world = &world;
    _world2D = &world2D;
}

void TickPhysicsSystem::Execute() {
    _world2D->Simulate(_frameTimer->FixedStep);
    _world->Simulate(_frameTimer->FixedStep);
}

} // namespace Velmora
