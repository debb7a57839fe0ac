#pragma once
// Shows `toEnable` only in the listed states, optionally `delay` seconds of scaled time after the
// state was entered (a pending delayed show is not cancelled by a later state).

#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/GameState.h"

namespace Velmora {

class EnableOnGameState final : public engine::Behaviour,
                                public engine::di::Injectable<EnableOnGameState>,
                                public IAnyGameStateListener {
public:
    engine::SceneObject* toEnable = nullptr;
    std::vector<GameState> states;
    float delay = 0;

    void Init(Contexts& contexts);
    void OnAnyGameState(MetaEntity* entity, GameState current, GameState previous) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> ShowLater(float seconds);
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
