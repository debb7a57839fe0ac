/*
 * Finds bounces by comparing each loose ball's velocity with the one stored on the previous run,
 * then plays a rim or landing sound. Execute keeps the stored velocities and the quiet times,
 * while Check judges one pair of velocities and reports whether it made a sound.
 */
#include "game/guidance/feedback/BounceFeedbackSystem.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {
namespace {

constexpr float HoopReach = 1.6f;   // metres from the score trigger that still count as the rim
constexpr float FloorHeight = 0.6f; // a ball centre below this bounced off the floor
constexpr float MinimumImpact = 2;  // metres per second of change that make a sound
constexpr float QuietSeconds = 0.25f;

} // namespace

BounceFeedbackSystem::BounceFeedbackSystem(Contexts& contexts)
    : _contexts(contexts),
      _balls(contexts.game.GetGroup(
          GameMatcher::AllOf({GameMatcher::Ball(), GameMatcher::RigidBody()})
              .NoneOf({GameMatcher::ActiveBall(), GameMatcher::BasketMagneticBall(), GameMatcher::EnemyMagneticBall()}))) {
    _seen.reserve(64);
}

void BounceFeedbackSystem::Execute() {
    _balls.GetEntities(_buffer);
    for (GameEntity* ball : _buffer) {
        if (!ball->rigidBody()->value || ball->rigidBody()->value->IsKinematic()) continue;
        const engine::Vector3 now = ball->rigidBody()->value->Velocity();
        const float clock = _engine->GetTime().UnscaledTime();
        // A ball seen for the first time only stores its velocity, since there is nothing earlier
        // to compare with.
        auto [it, fresh] = _seen.try_emplace(ball->CreationIndex(), Seen{now, 0.0f});
        // Only a bounce that sounded starts the quiet time. Unscaled time keeps that gap the same
        // length when game time is slowed.
        if (!fresh && clock >= it->second.quietUntil && Check(*ball, it->second.velocity, now))
            it->second.quietUntil = clock + QuietSeconds;
        // Stored during the quiet time too, so the next comparison spans one run and not the whole
        // gap.
        it->second.velocity = now;
    }
    // With 10 balls the map is emptied once it passes 104 entries. Every ball then counts as new
    // on the next run, which costs one comparison and any quiet time left.
    if (_seen.size() > 4 * _buffer.size() + 64) _seen.clear(); // forget balls long gone
}

bool BounceFeedbackSystem::Check(GameEntity& ball, const engine::Vector3& before, const engine::Vector3& now) {
    const engine::Vector3 flatBefore(before.x, 0, before.z), flatNow(now.x, 0, now.z);
    // The threshold applies to the speed before the bounce: falling from -5 to rising at 3 counts,
    // while falling at 1.5 does not, however fast the ball then rises.
    const bool bouncedUp = before.y < -MinimumImpact && now.y > 0.3f;
    const bool turnedBack = engine::math::Dot(flatBefore, flatNow) < 0 && engine::math::Magnitude(flatBefore) > MinimumImpact;
    if ((!bouncedUp && !turnedBack) || !ball.hasSceneObject()) return false;
    const engine::Vector3 at = ball.sceneObject()->instance->GetTransform().Position();
    const float impact = engine::math::Magnitude(now - before);
    // A change of 8 gives a volume of 0.67; changes of 3 or less stay at 0.25 and those of 12 or
    // more at 1.
    const float volume = std::clamp(impact / 12.0f, 0.25f, 1.0f);
    GameEntity* hoop = _contexts.game.scoreDetectorEntity();
    if (hoop && hoop->hasTransform() && engine::math::Distance(at, hoop->transform()->instance->Position()) < HoopReach) {
        _feedback->Sound(SoundId::Rim, volume);
        return true;
    }
    // The hoop is tested first, so only an upward bounce away from it reaches the floor sound. A
    // ball turned back by something else stays silent.
    if (!bouncedUp || at.y >= FloorHeight) return false;
    _feedback->Sound(SoundId::Landing, volume);
    return true;
}

} // namespace Velmora
