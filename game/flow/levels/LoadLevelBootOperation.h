#pragma once
// The boot step that loads the stored zone and level (zone 0, level 0 on a fresh store). Stored
// values are not trusted: a zone outside 0..MaxZoneNumber is reported once (naming the key) and zone
// 0 is loaded; the level is clamped into its zone by LevelService. A zone list that cannot be played
// is reported and nothing is loaded: the game boots to the main menu, where no level can be started.

#include "game/shared/loop/IBootOperation.h"
#include "game/flow/levels/LevelService.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class LoadLevelBootOperation final : public IBootOperation {
public:
    LoadLevelBootOperation(LevelService& levelService, IStorageService& storageService)
        : _levelService(levelService), _storageService(storageService) {}
    engine::Task<> Invoke() override;

    // Far beyond any real progress, and small enough that zone arithmetic never overflows.
    static constexpr int MaxZoneNumber = 1'000'000;

private:
    LevelService& _levelService;
    IStorageService& _storageService;
};

} // namespace Velmora
