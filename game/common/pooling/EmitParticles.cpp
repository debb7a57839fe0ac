/*
 * Looks up a particle system by index and plays or stops it, children included.
 */
#include "game/common/pooling/EmitParticles.h"

#include "engine/effects/ParticleSystem.h"

namespace Velmora {

engine::ParticleSystem* EmitParticles::At(int id) const {
    // A bad index gives null just as an empty slot does, so the callers need only one test.
    if (id < 0 || static_cast<std::size_t>(id) >= particles.size()) return nullptr;
    return particles[static_cast<std::size_t>(id)];
}

void EmitParticles::Emit(int id) {
    if (auto* system = At(id)) system->Play(true);
}

void EmitParticles::StopEmit(int id) {
    if (auto* system = At(id)) system->Stop(true, engine::ParticleStopBehavior::StopEmitting);
}

void EmitParticles::HardStopEmit(int id) {
    if (auto* system = At(id)) system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

} // namespace Velmora
