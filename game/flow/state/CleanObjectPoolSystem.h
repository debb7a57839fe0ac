#pragma once
// A level request returns every pooled object to its pool (before the load, in the same step).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/common/pooling/IObjectPoolService.h"

namespace Velmora {

class CleanObjectPoolSystem final : public ecs::ReactiveSystem<InputEntity>,
                                    public engine::di::Injectable<CleanObjectPoolSystem> {
public:
    explicit CleanObjectPoolSystem(Contexts& contexts);
    // The pool service of the game scene (absent in scenes without pools).
    void Init(IObjectPoolService* objectPoolService) { _objectPoolService = objectPoolService; }

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Velmora
