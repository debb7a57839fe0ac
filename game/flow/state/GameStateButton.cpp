#include "game/flow/state/GameStateButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velmora {

void GameStateButton::Init(TimerService& timerService, GameStateService& gameStateService) {
    _timerService = &timerService;
    _gameStateService = &gameStateService;
}

void GameStateButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void GameStateButton::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

void GameStateButton::Click() {
    if (!_gameStateService || !_timerService) return;
    if (_gameStateService->CurrentState() != dstState) _gameStateService->SetState(dstState);
    GameStateService* states = _gameStateService;
    _timerService->SetTimer(1.0f, TimeMode::Unscaled, [states] {
        if (states->CurrentState() != GameState::Gameplay) states->SetState(GameState::Gameplay);
    });
}

} // namespace Velmora
