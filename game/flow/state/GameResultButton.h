#pragma once
// A touch target that ends the level with a chosen result when a touch that began on its collider
// is released (wherever the release happens).

#include "engine/di/Container.h"
#include "engine/input/TouchTarget.h"
#include "engine/scene/Behaviour.h"
#include "game/flow/state/GameStateService.h"

namespace Velmora {

class GameResultButton final : public engine::Behaviour,
                               public engine::di::Injectable<GameResultButton>,
                               public engine::ITouchTarget {
public:
    bool isSucces = true;

    void Init(GameStateService& gameStateService) { _gameStateService = &gameStateService; }
    void OnTouchUp() override;

protected:
    void Awake() override;

private:
    GameStateService* _gameStateService = nullptr;
};

} // namespace Velmora
