#pragma once
// A UI button that moves the game to `dstState` and, one unscaled second later, to gameplay. Without
// a loaded level (none yet, one that failed to load, or a load running) it does nothing: there is
// nothing to play.

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/flow/state/GameStateService.h"
#include "game/flow/timers/TimerService.h"

namespace Velmora {

class GameStateButton final : public engine::Behaviour, public engine::di::Injectable<GameStateButton> {
public:
    GameState dstState = GameState::Preparation;

    void Init(TimerService& timerService, GameStateService& gameStateService, Contexts& contexts);
    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    TimerService* _timerService = nullptr;
    GameStateService* _gameStateService = nullptr;
    Contexts* _contexts = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
