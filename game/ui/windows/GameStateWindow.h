#pragma once
// Opens its window when the game enters `state` and closes it when the game enters any other; at
// start a window whose state is not the current one is closed.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/GameState.h"

namespace Velmora {

class Window;

class GameStateWindow final : public engine::Behaviour,
                              public engine::di::Injectable<GameStateWindow>,
                              public IAnyGameStateListener {
public:
    GameState state = GameState::None;

    void Init(Contexts& contexts);
    void OnAnyGameState(MetaEntity* entity, GameState current, GameState previous) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    Window* _window = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
