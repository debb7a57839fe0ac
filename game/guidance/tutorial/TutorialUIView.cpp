/*
 * Keeps the label up to date from three sources: Update moves it with the player, a late frame
 * callback turns it to the camera, and listener events switch it on and off and set its text. The
 * callback is registered while the view is enabled, so hiding the label also ends the turning. The
 * listener entity made in Init lasts until the detach, so a hidden label still hears the next
 * step.
 */
#include "game/guidance/tutorial/TutorialUIView.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

const char* TutorialUIView::StepText(TutorialStep step) {
    switch (step) {
    case TutorialStep::DragToMove: return "drag To move";
    case TutorialStep::SwipeToShoot: return "swipe to shoot";
    case TutorialStep::BallCapture: return "stay close to opponent to capture his ball";
    case TutorialStep::SwipeToAttack: return "swipe towards opponent to attack him directly";
    }
    return "";
}

// The codes pair with the cases of StepText. OnAnyTutorialStep tests just the text for emptiness,
// so a new step needs a case in both.
const char* TutorialUIView::StepCode(TutorialStep step) {
    switch (step) {
    case TutorialStep::DragToMove: return "TUTORIAL_DRAG_TO_MOVE";
    case TutorialStep::SwipeToShoot: return "TUTORIAL_SWIPE_TO_SHOOT";
    case TutorialStep::BallCapture: return "TUTORIAL_BALL_CAPTURE";
    case TutorialStep::SwipeToAttack: return "TUTORIAL_SWIPE_TO_ATTACK";
    }
    return "";
}

void TutorialUIView::Init(Contexts& contexts, LocalizationService* localization) {
    _contexts = &contexts;
    _localization = localization;
    _rectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyTutorialStepListener(this);
    listener->AddAnyTutorialStepRemovedListener(this);
    listener->AddAnyLevelLoadingListener(this);
    _listenerEntity = listener;
}

void TutorialUIView::Update() {
    // Before Init the contexts are null and the label stays where it is, as it does while the
    // player has no transform instance.
    GameEntity* player = _contexts ? _contexts->game.playerEntity() : nullptr;
    if (!player || !player->hasTransform() || !player->transform()->instance) return;
    GetTransform().SetPosition(player->transform()->instance->Position() + positionOffset);
}

// After every behaviour's LateUpdate, the camera rig's included: the label turns with the camera in the
// same frame.
void TutorialUIView::OnEnable() {
    // The callback captures this view, so OnDisable has to remove it by the id kept here.
    _faceCallback = GetEngine().AddFrameCallback(engine::FramePhase::LateUpdate, [this] {
        if (const engine::Camera* camera = engine::Camera::Main(GetEngine()))
            GetTransform().SetRotation(camera->GetTransform().Rotation());
    });
}

void TutorialUIView::OnDisable() {
    if (_faceCallback) GetEngine().RemoveFrameCallback(_faceCallback);
    // Zero marks that no callback is registered, so a second disable would remove nothing.
    _faceCallback = 0;
}

void TutorialUIView::OnAnyTutorialStep(MetaEntity*, TutorialStep value) {
    GetSceneObject().SetActive(true);
    const char* text = StepText(value);
    if (*text == '\0') return; // another value leaves the text as it is
    if (tutorialText)
        tutorialText->SetText(_localization ? _localization->GetLocalizedText(StepCode(value), text) : std::string(text));
    // These two steps have the longest texts and get a box of 2.77 by 1.5.
    if (_rectTransform && (value == TutorialStep::BallCapture || value == TutorialStep::SwipeToAttack))
        _rectTransform->SetSizeDelta(engine::Vector2(2.77f, 1.5f));
}

void TutorialUIView::OnAnyTutorialStepRemoved(MetaEntity*) { GetSceneObject().SetActive(false); }

void TutorialUIView::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation&) { GetSceneObject().SetActive(false); }

void TutorialUIView::OnDetached() {
    // The entity holds a pointer to this view and so must not outlive it.
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
