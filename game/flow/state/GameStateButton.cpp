/*
 * Makes a click change the state twice: to dstState at once, then to Gameplay through a timer.
 * Init must run before the first click, since Click uses the pointers it stores.
 */
#include "game/flow/state/GameStateButton.h"

#include "ecsgen/Components.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velmora {

void GameStateButton::Init(TimerService& timerService, GameStateService& gameStateService, Contexts& contexts) {
    _timerService = &timerService;
    _gameStateService = &gameStateService;
    _contexts = &contexts;
}

void GameStateButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void GameStateButton::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

void GameStateButton::Click() {
    if (!_contexts->meta.hasCurrentLevel() || _contexts->meta.hasLevelLoading()) {
        engine::Log::Warning("GameStateButton on '{}': no level is loaded; nothing to start", GetSceneObject().Name());
        return;
    }
    // Writing an equal state would run the listeners again.
    if (_gameStateService->CurrentState() != dstState) _gameStateService->SetState(dstState);
    // The callback captures the service instead of this, so it does not need the button to exist
    // when it fires.
    GameStateService* states = _gameStateService;
    _timerService->SetTimer(1.0f, TimeMode::Unscaled, [states] {
        // After two quick clicks the second timer finds Gameplay and writes nothing.
        if (states->CurrentState() != GameState::Gameplay) states->SetState(GameState::Gameplay);
    });
}

} // namespace Velmora
