#include "tools/soak/SoakPilot.h"

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiEventSystem.h"
#include "game/shared/GameState.h"

namespace Velmora {

void SoakPilot::BeforeFrame(double now) {
    auto& meta = Contexts::sharedInstance().meta;
    _inMainMenu = false;
    if (!meta.hasGameState()) return;
    const GameState state = meta.gameState()->current;
    const GameResult result = meta.hasGameResult() ? meta.gameResult()->value : GameResult::None;
    if (state == GameState::GameOver && result != GameResult::None) {
        if (!_decided) (result == GameResult::Success ? _won : _lost) += 1;
        _decided = true;
        Press("ContinueButton", now);
        return;
    }
    if (state != GameState::GameOver) _decided = false;
    if (state == GameState::MainMenu && !meta.hasLevelLoading()) {
        _inMainMenu = true;
        Press("StartButton", now);
    }
}

bool SoakPilot::Press(const char* button, double now) {
    if (now - _lastPress < 1.0) return false;
    if (!_engine.GetModule<engine::UiEventSystem>().ClickButton(button)) return false;
    _lastPress = now;
    return true;
}

} // namespace Velmora
