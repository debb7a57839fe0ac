/*
 * Plays the end of a collected object. Binding to an entity registers the view as a Collected
 * listener, and that event starts a shrink tween, the particles and a delayed removal.
 */
#include "game/meta/collectibles/PickupAnimationView.h"

#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {
namespace {

engine::Task<> RemoveLater(engine::WeakRef<engine::SceneObject> object, IObjectPoolService* pool, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The object may have gone during the wait; the weak reference then gives null and nothing is
    // removed.
    engine::SceneObject* o = object.Get();
    if (!o) co_return;
    if (pool) pool->Destroy(*o);
    else o->GetEngine().Scenes().Destroy(*o);
}

} // namespace

void PickupAnimationView::OnEnable() {
    // A pooled collectible comes back at full size.
    if (!_scaleKnown) {
        // Read once, at the first enable and so before any shrink; a later read could store the 0
        // that OnCollected tweens to.
        _scale = GetTransform().LocalScale();
        _scaleKnown = true;
    }
    GetTransform().SetLocalScale(_scale);
}

void PickupAnimationView::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    binding.Entity()->AddCollectedListener(this);
}

void PickupAnimationView::OnCollected(GameEntity*, GameEntity*) {
    engine::tweens::Scale(GetTransform(), 0.0f, 0.1f);
    if (particleSystem) particleSystem->Play();
    // With the default duration of 0.2 the removal comes 0.1 s after the shrink ends; a duration
    // below 0.1 would cut the shrink short.
    StartRoutine(RemoveLater(&GetSceneObject(), _objectPoolService, duration));
}

} // namespace Velmora
