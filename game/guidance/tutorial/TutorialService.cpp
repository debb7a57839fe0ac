/*
 * Keeps the step on show as a component in the meta context and the completed flags in storage.
 * The two are independent here: Complete does not hide a step and Show does not look at its flag,
 * so a caller has to combine them.
 */
#include "game/guidance/tutorial/TutorialService.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

const char* TutorialService::FlagKey(TutorialStep step) {
    switch (step) {
    case TutorialStep::DragToMove: return SaveKeys::tutorialDragToMove;
    case TutorialStep::SwipeToShoot: return SaveKeys::tutorialSwipeToShoot;
    case TutorialStep::BallCapture: return SaveKeys::tutorialBallCapture;
    case TutorialStep::SwipeToAttack: return SaveKeys::tutorialSwipeToAttack;
    }
    // A value with no case above shares the drag-to-move key, so a key is returned for every
    // input.
    return SaveKeys::tutorialDragToMove;
}

MetaEntity* TutorialService::TutorialEntity() {
    // Made at start-up; a context reset (restart) makes it again on first use.
    if (!_contexts.meta.isTutorial()) _contexts.meta.isTutorial(true);
    return _contexts.meta.tutorialEntity();
}

std::optional<TutorialStep> TutorialService::Current() const {
    if (!_contexts.meta.hasTutorialStep()) return std::nullopt;
    return _contexts.meta.tutorialStep()->value;
}

void TutorialService::Show(TutorialStep step) {
    // Reusing the entity that already carries the step keeps it unique in the context; the
    // tutorial entity is taken when no step shows.
    MetaEntity* entity = _contexts.meta.hasTutorialStep() ? _contexts.meta.tutorialStepEntity() : TutorialEntity();
    entity->ReplaceTutorialStep(step);
}

void TutorialService::Hide() {
    if (_contexts.meta.hasTutorialStep()) _contexts.meta.tutorialStepEntity()->RemoveTutorialStep();
}

bool TutorialService::IsCompleted(TutorialStep step) const { return _storage.GetBool(FlagKey(step)); }

void TutorialService::Complete(TutorialStep step) { _storage.SetBool(FlagKey(step), true); }

} // namespace Velmora
