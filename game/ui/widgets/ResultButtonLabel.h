#pragma once
// The label of the game-over button: `failureCode` ("RETRY") after a lost level, `successCode`
// ("CONTINUE") otherwise, translated by the LocalizeLabel on the same object.

#include <string>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/GameState.h"

namespace Velmora {

class LocalizeLabel;

class ResultButtonLabel final : public engine::Behaviour,
                                public engine::di::Injectable<ResultButtonLabel>,
                                public IAnyGameResultListener {
public:
    std::string successCode = "CONTINUE";
    std::string failureCode = "RETRY";

    void Init(Contexts& contexts);
    void OnAnyGameResult(MetaEntity* entity, GameResult value) override;

protected:
    void OnDetached() override;

private:
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
