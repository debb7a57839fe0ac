/*
 * Plays the ring's motion in answer to step events, which arrive through a listener entity made in
 * Init. The capture step activates the object and starts two endless tweens on its transform;
 * removing a step just hides the object, and the tweens are killed at the next start or at the
 * detach.
 */
#include "game/guidance/tutorial/TutorialCaptureLineView.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void TutorialCaptureLineView::Init(Contexts& contexts, TutorialService& tutorial) {
    if (tutorial.IsCompleted(TutorialStep::BallCapture)) return;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyTutorialStepListener(this);
    listener->AddAnyTutorialStepRemovedListener(this);
    _listenerEntity = listener;
}

void TutorialCaptureLineView::OnAnyTutorialStep(MetaEntity*, TutorialStep value) {
    if (value != TutorialStep::BallCapture) return;
    GetSceneObject().SetActive(true);
    // Without these kills, showing the step again would leave two endless loops working on one
    // transform.
    if (_rotation) _rotation->Kill();
    if (_punch) _punch->Kill();
    _rotation = engine::tweens::LocalRotateEuler(GetTransform(), engine::Vector3(0, 0, 360), rotationDuration,
                                                 engine::RotateMode::FastBeyond360);
    // Each loop adds a full turn to the last, so the default 2 seconds give a steady 180° per
    // second.
    _rotation->SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    _punch = engine::tweens::PunchScale(GetTransform(), engine::Vector3(scaleStrenght), scaleDuration, 0, 1);
    _punch->SetRelative().SetLoops(-1, engine::LoopType::Incremental);
}

void TutorialCaptureLineView::OnAnyTutorialStepRemoved(MetaEntity*) { GetSceneObject().SetActive(false); }

void TutorialCaptureLineView::OnDetached() {
    if (_rotation) _rotation->Kill();
    if (_punch) _punch->Kill();
    // Null when Init returned early because the step was already completed.
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
