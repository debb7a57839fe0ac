/*
 * One wait per activation is tracked in _pending, where 0 means there is nothing for OnDisable to
 * stop.
 */
#include "game/common/pooling/DespawnAfter.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace Velmora {

void DespawnAfter::OnEnable() {
    _pending = StartRoutine(DespawnLater(delay));
}

void DespawnAfter::OnDisable() {
    if (_pending) StopRoutine(_pending);
    _pending = 0;
}

engine::Task<> DespawnAfter::DespawnLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _pending = 0;
    Despawn();
}

void DespawnAfter::Despawn() {
    // An object already inactive is left alone, since its return would otherwise be reported as a
    // second one.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    _objectPoolService->Destroy(GetSceneObject());
}

} // namespace Velmora
