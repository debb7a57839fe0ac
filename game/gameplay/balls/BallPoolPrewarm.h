#pragma once
// Fills the ball pools when the game scene starts, so that the first pickups and respawns of a round
// make no new objects.

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace Velmora {

class BallPoolPrewarm final : public engine::Behaviour, public engine::di::Injectable<BallPoolPrewarm> {
public:
    std::shared_ptr<PrewarmConfig> prewarm; // authored

    void Init(IObjectPoolService& objectPoolService) { _objectPoolService = &objectPoolService; }

protected:
    void Start() override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
