/*
 * Each activation starts one wait that ends by handing the object back to the pool; deactivation
 * cancels it.
 */
#include "game/common/pooling/DespawnAfer.h"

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
    // Cleared before the return, so the OnDisable that follows deactivation does not stop the
    // routine still running.
    _pending = 0;
    Despawn();
}

void DespawnAfer::Despawn() {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    _objectPoolService->Destroy(GetSceneObject());
}

} // namespace Velmora
