/*
 * Reacts when a character gains Pushed and picks the sound, effect, shake and hit-stop by its
 * cause. Filter drops characters that are no longer pushed when the system runs, which is why
 * Execute reads pushed() without a check.
 */
#include "game/guidance/feedback/ImpactFeedbackSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/shared/HapticFeedbcakType.h"

namespace Velmora {

ImpactFeedbackSystem::ImpactFeedbackSystem(Contexts& contexts)
    : ecs::ReactiveSystem<GameEntity>(contexts.game, GameMatcher::Pushed().Added()) {}

void ImpactFeedbackSystem::Execute(std::vector<GameEntity*>& entities) {
    const FeedbackConfig& config = _feedback->Config();
    for (GameEntity* character : entities) {
        // The effect appears 1.3 units above the character's position, on the body and not at the
        // feet; without a transform it falls back to the world origin.
        const engine::Vector3 at = character->hasTransform()
                                       ? character->transform()->instance->Position() + engine::Vector3(0, 1.3f, 0)
                                       : engine::Vector3(0);
        // There is no default case, so a new PushedCause stays without sound or effect until it
        // gets its own case here.
        switch (character->pushed()->pushedCause) {
        case PushedCause::TackleAttack:
            _feedback->Sound(SoundId::Tackle);
            _feedback->Effect(config.tackleStar, at);
            _feedback->Shake(config.tackleShake, config.shakeSeconds);
            break;
        case PushedCause::KnockoutBall:
            _feedback->Sound(SoundId::Knockout);
            _feedback->Effect(config.knockoutBurst, at);
            _feedback->Shake(config.knockoutShake, config.knockoutShakeSeconds);
            _feedback->HitStop(config.knockoutHitStopFrames);
            break;
        case PushedCause::Obstacle:
            _feedback->Sound(SoundId::Bumper);
            _feedback->Effect(config.bumperPuff, at);
            _feedback->Shake(config.bumperShake, config.shakeSeconds);
            break;
        case PushedCause::CaptureAttack: _feedback->Sound(SoundId::Steal); break;
        }
        // This excludes only captures, so any cause added later would also pulse when the player
        // is the one pushed. Pushed opponents give no pulse.
        if (character->isPlayer() && character->pushed()->pushedCause != PushedCause::CaptureAttack)
            _feedback->Haptic(HapticFeedbcakType::HeavyImpact);
    }
}

} // namespace Velmora
