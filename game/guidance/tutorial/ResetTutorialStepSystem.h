/*
 * Runs on the same entry into gameplay as the Start systems.
 */
#pragma once
// Entering gameplay hides the step left showing.

#include "engine/di/Container.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

// Belongs ahead of the Start systems in the update order: run after them, it would hide the step
// they have just shown.
class ResetTutorialStepSystem final : public EnterGameStateSystem, public engine::di::Injectable<ResetTutorialStepSystem> {
public:
    explicit ResetTutorialStepSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    void Init(TutorialService& tutorial) { _tutorial = &tutorial; }

protected:
    void OnEnter(GameState previous) override;

private:
    TutorialService* _tutorial = nullptr;
};

} // namespace Velmora
