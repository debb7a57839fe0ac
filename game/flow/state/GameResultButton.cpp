/*
 * Turns a released touch into two writes, GameOver and then the result.
 */
#include "game/flow/state/GameResultButton.h"

#include "engine/core/Engine.h"
#include "engine/physics/ColliderTouch.h"
#include "engine/scene/SceneObject.h"

namespace Velmora {

void GameResultButton::Awake() { GetEngine().GetModule<engine::ColliderTouch>(); }

void GameResultButton::OnTouchUp() {
    // Whatever runs during this call still sees the earlier result.
    _gameStateService->SetState(GameState::GameOver);
    _gameStateService->SetGameResult(isSucces ? GameResult::Success : GameResult::Failure);
}

} // namespace Velmora
