#pragma once
// A new current level starts with no progress.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class ResetLevelProgressSystem final : public ecs::ReactiveSystem<MetaEntity> {
public:
    explicit ResetLevelProgressSystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
};

} // namespace Velmora
