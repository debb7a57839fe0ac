#pragma once
// Authored settings records and enumerations of ParticleSystem.

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { None, Sphere, Hemisphere, Cone, Box };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A number of particles emitted at once when the playback reaches `time` (in every cycle when looping).
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

} // namespace engine
