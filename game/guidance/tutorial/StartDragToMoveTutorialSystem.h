/*
 * The base class supplies the trigger, bound to Gameplay in the constructor; OnEnter only asks the
 * tutorial service.
 */
#pragma once
// Entering gameplay shows DragToMove until it was completed once.

#include "engine/di/Container.h"
#include "game/flow/state/EnterGameStateSystem.h"
#include "game/guidance/tutorial/TutorialService.h"

namespace Velmora {

class StartDragToMoveTutorialSystem final : public EnterGameStateSystem, public engine::di::Injectable<StartDragToMoveTutorialSystem> {
public:
    explicit StartDragToMoveTutorialSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}
    // Needed before the first entry into gameplay, as OnEnter uses the service unchecked.
    void Init(TutorialService& tutorial) { _tutorial = &tutorial; }

protected:
    void OnEnter(GameState previous) override;

private:
    TutorialService* _tutorial = nullptr;
};

} // namespace Velmora
