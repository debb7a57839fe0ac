#pragma once
// Opens its window when the game result becomes `result` and closes it on any other result, so one
// result screen shows at a time (the result windows also sit in one SingleWindowGroup). At start a
// window whose result is not the current one is closed.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/GameState.h"

namespace Velmora {

class Window;

class GameResultWindow final : public engine::Behaviour,
                              public engine::di::Injectable<GameResultWindow>,
                              public IAnyGameResultListener {
public:
    GameResult result = GameResult::None;

    void Init(Contexts& contexts);
    void OnAnyGameResult(MetaEntity* entity, GameResult value) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    Window* _window = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
