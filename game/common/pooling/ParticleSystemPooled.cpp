/*
 * Plays an effect and schedules the return of its object. Play, OnDisable and the routine share
 * _pending, the id of the outstanding wait, or 0 for none.
 */
#include "game/common/pooling/ParticleSystemPooled.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

void ParticleSystemPooled::Awake() {
    _sceneObjectCached = &GetSceneObject();
    _particleSystemCached = GetSceneObject().GetComponent<engine::ParticleSystem>();
    if (!_particleSystemCached)
        engine::Log::Error("ParticleSystemPooled on '{}': the object has no ParticleSystem",
                           GetSceneObject().Name());
}

void ParticleSystemPooled::OnDisable() {
    DropPending();
}

void ParticleSystemPooled::Play(float duration) {
    // Without a particle system the timed return still runs, so the object does not stay handed
    // out.
    if (_particleSystemCached) _particleSystemCached->Play();
    DropPending();
    _pending = StartRoutine(DisableLater(duration));
}

engine::Task<> ParticleSystemPooled::DisableLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Zeroed before the return, so the OnDisable brought on by deactivation finds nothing to stop.
    _pending = 0;
    Disable();
}

void ParticleSystemPooled::Disable() {
    _objectPoolService->Destroy(_sceneObjectCached ? *_sceneObjectCached : GetSceneObject());
}

void ParticleSystemPooled::DropPending() {
    if (_pending) StopRoutine(_pending);
    _pending = 0;
}

} // namespace Velmora
