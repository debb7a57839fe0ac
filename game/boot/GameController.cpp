/*
 * Drives two system trees from the engine's callbacks. Init stores the clock and prepares both
 * trees; after that each callback samples the clock, then runs Execute and Cleanup on its own
 * tree. Init has to run before the first tick, because the ticks use the pointers it stores.
 */
#include "game/boot/GameController.h"

#include "engine/scene/SceneObject.h"

#include "game/boot/FixedStepSystems.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/boot/VariableStepSystems.h"

namespace Velmora {

void GameController::Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                          FrameTimer& frameTimer, engine::di::Container& container) {
    _frameTimer = &frameTimer;
    InitCoreSystems(variableStepSystems, fixedStepSystems, container);
}

void GameController::InitCoreSystems(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                                     engine::di::Container& container) {
    _variableStepSystems = &variableStepSystems;
    // Injection precedes Initialize so that the systems already have their dependencies when they
    // set themselves up.
    _variableStepSystems->IncjectSelfAndChildren(container);
    _variableStepSystems->Initialize();

    _fixedStepSystems = &fixedStepSystems;
    _fixedStepSystems->IncjectSelfAndChildren(container);
    _fixedStepSystems->Initialize();
}

void GameController::VariableStepUpdate() {
    _variableStepSystems->Execute();
    _variableStepSystems->Cleanup();
}

void GameController::FixedStepUpdate() {
    _fixedStepSystems->Execute();
    _fixedStepSystems->Cleanup();
}

void GameController::Update() {
    _frameTimer->Update();
    VariableStepUpdate();
}

void GameController::FixedUpdate() {
    // The same FrameTimer serves Update, so without this sample a physics step would read the
    // clocks of an earlier tick.
    _frameTimer->Update();
    FixedStepUpdate();
}

void GameController::OnDestroy() {
    // The pointers are still null if the object is destroyed before Init has run.
    if (_fixedStepSystems) _fixedStepSystems->TearDown();
    if (_variableStepSystems) _variableStepSystems->TearDown();
    _fixedStepSystems = nullptr;
    _variableStepSystems = nullptr;
}

} // namespace Velmora
