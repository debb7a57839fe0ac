#pragma once

#include <cstdint>

namespace Velmora {

enum class TutorialStep : std::int32_t {
    DragToMove = 0,
    SwipeToShoot = 1,
    BallCapture = 2,
    SwipeToAttack = 3,
};

// Whether `step` is the tutorial step being shown, asked of whatever holds the unique tutorial step
// (the meta context): false while no step is set.
template <typename StepHolder> bool TutorialStepIs(StepHolder& holder, TutorialStep step) {
    return holder.hasTutorialStep() && holder.tutorialStep()->value == step;
}

} // namespace Velmora
