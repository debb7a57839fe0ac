#pragma once
// On entering MainMenu both sides start again from the level's target (FieldConfig's
// winConditionScoreCount, or 100 for a level without a field configuration), with no last bonus.

#include "game/flow/state/EnterGameStateSystem.h"

namespace Velmora {

class ResetScoreSystem final : public EnterGameStateSystem {
public:
    explicit ResetScoreSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::MainMenu) {}

protected:
    void OnEnter(GameState previous) override;
};

} // namespace Velmora
