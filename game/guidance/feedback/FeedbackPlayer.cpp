/*
 * Carries out the single effects that the feedback systems ask for, passing sounds and haptics on
 * to their services and handling particles, shakes and hit-stops itself. Init must supply the
 * settings before the first Shake or HitStop, as both read them without a null check.
 */
#include "game/guidance/feedback/FeedbackPlayer.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/FrameHold.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/shared/FeedbackSettings.h"
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"

namespace Velmora {

FeedbackPlayer::FeedbackPlayer(engine::Engine& engine, FeedbackConfig& config, ISoundService& sounds,
                               IHapticFeedbackService& haptics, IObjectPoolService& pool)
    : _engine(engine), _config(config), _sounds(sounds), _haptics(haptics), _pool(pool) {}

void FeedbackPlayer::Sound(SoundId sound, float volume, float pitch) { _sounds.Play(sound, volume, pitch); }

void FeedbackPlayer::Haptic(HapticFeedbcakType type) { _haptics.Haptic(type); }

void FeedbackPlayer::Effect(const std::shared_ptr<engine::Template>& effect, const engine::Vector3& at,
                            const engine::Color* tint) {
    // A template left unset simply shows nothing, so callers need not test for it.
    if (!effect) return;
    engine::SceneObject& object = _pool.Create(effect, at, engine::math::Identity());
    // Kept between calls to reuse its memory, and therefore cleared before each search.
    static thread_local std::vector<engine::ParticleSystem*> systems;
    systems.clear();
    object.GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) {
        // Without a tint the colour is not reset, so a template that is tinted in one place should
        // be tinted wherever it is used.
        if (tint) system->startColor = *tint;
        // A pooled object may still hold particles from its last use; they are cleared before it
        // plays again.
        system->Clear(false);
        system->Play(false);
    }
}

void FeedbackPlayer::Shake(float strength, float seconds) {
    if (_settings->ReducedMotion()) return;
    engine::Camera* camera = engine::Camera::Main(_engine);
    // A missing main camera, or one without a CameraShake, drops the shake silently.
    if (!camera) return;
    if (auto* shake = camera->GetSceneObject().GetComponent<engine::CameraShake>()) shake->Shake(strength, seconds);
}

void FeedbackPlayer::HitStop(int frames) {
    if (!_settings->ReducedMotion()) engine::FrameHold::Of(_engine).Hold(frames);
}

} // namespace Velmora
