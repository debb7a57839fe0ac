/*
 * Listens for the boot-done event from Awake to OnDestroy and answers it with a delayed tween on
 * the canvas group, whose completion destroys the scene object.
 */
#include "game/boot/BootLoadingScreenView.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shared/loop/BootEvents.h"

namespace Velmora {

BootLoadingScreenView::BootLoadingScreenView() : duration(1.0f), delay(0.25f), ease(engine::Ease::Linear) {}

void BootLoadingScreenView::Awake() { BootEvents::BootDone().Add({this, &BootLoadingScreenView::OnBootDone}); }

void BootLoadingScreenView::OnDestroy() {
    BootEvents::BootDone().Remove({this, &BootLoadingScreenView::OnBootDone});
}

void BootLoadingScreenView::OnBootDone() {
    // The tween completes after this method has returned, so the callback holds a weak reference:
    // if the object has gone by then, Get() gives null and nothing is destroyed.
    engine::WeakRef<engine::SceneObject> self(&GetSceneObject());
    auto removeSelf = [self] {
        if (engine::SceneObject* o = self.Get()) o->GetEngine().Scenes().Destroy(*o);
    };
    if (!canvasGroup) {
        removeSelf();
        return;
    }
    auto fade = engine::tweens::Fade(*canvasGroup, 0.0f, duration);
    fade->SetDelay(delay).SetEase(ease).OnComplete(removeSelf);
}

} // namespace Velmora
