/*
 * Turns a released touch into two writes through GameStateService, GameOver and then the result
 * picked by `isSucces`.
 */
#include "game/flow/state/GameResultButton.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void GameResultButton::Awake() { GetEngine().GetModule<engine::ColliderTouch>(); }

void GameResultButton::OnTouchUp() {
    // Init must have run before the first release, since both writes need the service.
    VLM_ASSERT(_gameStateService, "GameResultButton on '{}' was not injected: its scene needs a container",
               GetSceneObject().Name());
    _gameStateService->SetState(GameState::GameOver);
    _gameStateService->SetGameResult(isSucces ? GameResult::Success : GameResult::Failure);
}

} // namespace Velmora
