#pragma once
// Drops the remembered pickups of the zones before the one just entered. Zone numbers only count up
// (the same level again after a loss, the next one after a win, the repeated zones under new numbers),
// so those keys are never looked up again and would only make the store grow with every level played.
// A zone that is still playable is never touched: the current zone's keys stay until the next zone.

#include <string>
#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class ForgetPassedZoneCollectiblesSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                                 public engine::di::Injectable<ForgetPassedZoneCollectiblesSystem> {
public:
    explicit ForgetPassedZoneCollectiblesSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(IStorageService& storage) { _storage = &storage; }

    // "vlm.collectible_<zone>_": the beginning of every remembered pickup of that zone.
    static std::string ZonePrefix(int zone);

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    IStorageService* _storage = nullptr;
    int _forgotten = -1; // zones up to this one are dropped: a level load within a zone costs nothing
};

} // namespace Velmora
