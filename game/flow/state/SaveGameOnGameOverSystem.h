#pragma once
// Entering GameOver asks for a save.

#include "game/flow/state/EnterGameStateSystem.h"

namespace Velmora {

class SaveGameOnGameOverSystem final : public EnterGameStateSystem {
public:
    explicit SaveGameOnGameOverSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::GameOver) {}

protected:
    void OnEnter(GameState previous) override { _contexts.meta.flagSaveRequest(true); }
};

} // namespace Velmora
