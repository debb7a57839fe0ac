/*
 * Accumulates impacts as one velocity, which Update spends by moving the controller and then
 * shrinking it.
 */
#include "game/gameplay/takeover/ImpactReceiver.h"

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Velmora {

engine::Vector3 ImpactReceiver::ImpactOf(const engine::Vector3& dir, float force, float mass) {
    engine::Vector3 d = engine::math::Magnitude(dir) > 1e-5f ? engine::math::Normalize(dir) : engine::Vector3(0);
    // A downward direction is mirrored upwards: (3, -4, 0) becomes (0.6, 0.8, 0), and a force of
    // 30 with a mass of 3 gives (6, 8, 0).
    if (d.y < 0) d.y = -d.y;
    if (engine::math::Magnitude(d) > 1e-5f) d = engine::math::Normalize(d);
    return d * force / mass;
}

engine::Vector3 ImpactReceiver::Decay(const engine::Vector3& impact, float dt) {
    // A 0.1 s frame keeps 62% of the impact. Without the clamp, a frame longer than about 0.26 s
    // would reverse it.
    return impact * (1 - engine::math::Clamp01(DecayRate * dt));
}

void ImpactReceiver::AddImpact(const engine::Vector3& dir, float force) { impact += ImpactOf(dir, force, mass); }

void ImpactReceiver::Start() { _character = GetSceneObject().GetComponent<engine::CharacterController>(); }

void ImpactReceiver::Update() {
    const float dt = GetEngine().GetTime().DeltaTime();
    if (Moves(impact) && _character && _character->Enabled()) _character->Move(impact * dt);
    impact = Decay(impact, dt);
}

} // namespace Velmora
