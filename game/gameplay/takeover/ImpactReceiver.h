#pragma once
// On the player's character: the strike dash. AddImpact adds a velocity (the direction made level
// upwards, times force / mass); every rendered frame the character controller is moved by it, with
// collisions, while it is longer than MinimumImpact, and it decays by 3.8 × frame time.

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class CharacterController;
}

namespace Velmora {

class ImpactReceiver final : public engine::Behaviour {
public:
    static constexpr float MinimumImpact = 0.2f;
    static constexpr float DecayRate = 3.8f;

    // Authored.
    float mass = 3;
    engine::Vector3 impact{0};

    void AddImpact(const engine::Vector3& dir, float force);

    // One frame of the dash: whether the character moves this frame, and the impact after it.
    static bool Moves(const engine::Vector3& impact) { return engine::math::Magnitude(impact) > MinimumImpact; }
    static engine::Vector3 Decay(const engine::Vector3& impact, float dt);
    static engine::Vector3 ImpactOf(const engine::Vector3& dir, float force, float mass);

protected:
    void Start() override;
    void Update() override;

private:
    engine::CharacterController* _character = nullptr;
};

} // namespace Velmora
