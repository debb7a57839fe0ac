#pragma once
// The level's end is felt: a Success pulse for a won level, a Failure pulse for a lost one, nothing
// when the result goes back to None.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {


class HapticFeedbackOnStageEndSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                             public engine::di::Injectable<HapticFeedbackOnStageEndSystem> {
public:
    explicit HapticFeedbackOnStageEndSystem(Contexts& contexts);
    void Init(IHapticFeedbackService& haptics) { _haptics = &haptics; }
    using ecs::ReactiveSystem<MetaEntity>::Execute;

protected:
    bool Filter(MetaEntity* entity) override { return entity->hasGameResult(); }
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    IHapticFeedbackService* _haptics = nullptr;
};

} // namespace Velmora
