#pragma once
// A coin, key or gem taken: its own sound, a light pulse, and its flight to the HUD's counter, which
// punches as it arrives (the collectible's template sparkles where it was).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
// Injected by type: complete here.
#include "game/shared/IHapticFeedbackService.h"
#include "game/shared/ISoundService.h"
#include "game/ui/hud/CollectFlights.h"

namespace Velmora {

class CollectFeedbackSystem final : public ecs::ReactiveSystem<FactEntity>,
                                    public engine::di::Injectable<CollectFeedbackSystem> {
public:
    explicit CollectFeedbackSystem(Contexts& contexts);
    void Init(ISoundService& sounds, IHapticFeedbackService& haptics, CollectFlights& flights) {
        _sounds = &sounds;
        _haptics = &haptics;
        _flights = &flights;
    }
    using ecs::ReactiveSystem<FactEntity>::Execute;

protected:
    bool Filter(FactEntity* entity) override { return entity->hasResourceCollected(); }
    void Execute(std::vector<FactEntity*>& entities) override;

private:
    ISoundService* _sounds = nullptr;
    IHapticFeedbackService* _haptics = nullptr;
    CollectFlights* _flights = nullptr;
};

} // namespace Velmora
