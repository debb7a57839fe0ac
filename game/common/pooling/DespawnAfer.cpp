/*
 * Starts a timed routine on activation and stops it on deactivation, with _pending holding the
 * routine's id while it waits.
 */
#include "game/common/pooling/DespawnAfer.h"

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

void DespawnAfer::OnEnable() {
    _pending = StartRoutine(DespawnLater(delay));
}

void DespawnAfer::OnDisable() {
    if (_pending) StopRoutine(_pending);
    _pending = 0;
}

engine::Task<> DespawnAfer::DespawnLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared first, because returning the object to its pool deactivates it, and OnDisable would
    // then stop the routine that is still running.
    _pending = 0;
    Despawn();
}

void DespawnAfer::Despawn() {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    VLM_ASSERT(_objectPoolService, "DespawnAfer on '{}' was not injected: its scene needs a container",
               GetSceneObject().Name());
    _objectPoolService->Destroy(GetSceneObject());
}

} // namespace Velmora
