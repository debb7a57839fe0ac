/*
 * Listens for takeover changes on any ball and shows those that concern one character. The
 * character's entity is resolved once, when this view's own entity is created, and later compared
 * with the ball's owner.
 */
#include "game/guidance/tutorial/BallCaptureUIView.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace Velmora {

void BallCaptureUIView::OnEntityCreated(Contexts&, SceneObjectEntity& binding) {
    _image = GetSceneObject().GetComponent<engine::Image>();
    binding.Entity()->AddAnyTakeoverBallListener(this);
    binding.Entity()->AddAnyTakeoverBallRemovedListener(this);
    if (participant)
        if (auto* participantBinding = participant->GetComponent<SceneObjectEntity>())
            participantEntity = participantBinding->Entity();
}

void BallCaptureUIView::OnAnyTakeoverBall(GameEntity* entity, float takeoverProgress) {
    GameEntity* owner = entity->hasActiveBall() ? entity->activeBall()->owner : nullptr;
    // The owner must be non-null, otherwise a ball without an owner would match a participant that
    // was never resolved.
    if (_image && owner && owner == participantEntity.Get()) _image->fillAmount = takeoverProgress;
}

void BallCaptureUIView::OnAnyTakeoverBallRemoved(GameEntity*) {
    if (_image) _image->fillAmount = 0;
}

} // namespace Velmora
