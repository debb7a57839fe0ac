#pragma once
// The player standing in a custom shoot area throws for the area's fixed points: entering one gives
// the player CharacterScoreOverride (unless already held), leaving removes it; Stay changes nothing.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"

namespace Velmora {

class CustomShootAreaSystem final : public ecs::ReactiveSystem<InputEntity> {
public:
    explicit CustomShootAreaSystem(Contexts& contexts);

protected:
    bool Filter(InputEntity* entity) override;
    void Execute(std::vector<InputEntity*>& entities) override;
};

} // namespace Velmora
