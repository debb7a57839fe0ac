#pragma once
// A coin, key or gem taken: its own sound and a light pulse (the collectible's template sparkles, and
// the round's counter punches as the amount arrives).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"

namespace Velmora {

class CollectFeedbackSystem final : public ecs::ReactiveSystem<FactEntity>,
                                    public engine::di::Injectable<CollectFeedbackSystem> {
public:
    explicit CollectFeedbackSystem(Contexts& contexts);
    void Init(ISoundService& sounds, IHapticFeedbackService& haptics) {
        _sounds = &sounds;
        _haptics = &haptics;
    }
    using ecs::ReactiveSystem<FactEntity>::Execute;

protected:
    bool Filter(FactEntity* entity) override { return entity->hasResourceCollected(); }
    void Execute(std::vector<FactEntity*>& entities) override;

private:
    ISoundService* _sounds = nullptr;
    IHapticFeedbackService* _haptics = nullptr;
};

} // namespace Velmora
