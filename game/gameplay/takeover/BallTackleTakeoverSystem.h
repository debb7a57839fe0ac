#pragma once
// A striker's body touching the ball in somebody else's hands takes it (trigger contacts of any
// kind, in Gameplay): the striker has StrikeAttack and empty hands, neither side is pushed, the
// striker is not falling. The first transfer ends the step's batch.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/common/pooling/IObjectPoolService.h"

namespace Velmora {

class BallTackleTakeoverSystem final : public ecs::ReactiveSystem<InputEntity>,
                                       public engine::di::Injectable<BallTackleTakeoverSystem> {
public:
    explicit BallTackleTakeoverSystem(Contexts& contexts);
    void Init(IObjectPoolService& objectPoolService);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    Contexts& _contexts;
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
