#pragma once
// Starts and stops authored particle systems by index (animation events call it). Each operation
// acts on the system and its children; an index outside the list, or an empty slot, is ignored.

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Velmora {

class EmitParticles final : public engine::Behaviour {
public:
    // Authored.
    std::vector<engine::ParticleSystem*> particles;

    void Emit(int id);
    // Stops emitting; live particles run out.
    void StopEmit(int id);
    // Stops emitting and clears the live particles.
    void HardStopEmit(int id);

private:
    engine::ParticleSystem* At(int id) const;
};

} // namespace Velmora
