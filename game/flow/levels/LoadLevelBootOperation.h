#pragma once
// The boot step that loads the stored zone and level (zone 0, level 0 on a fresh store).

#include "game/boot/IBootOperation.h"
#include "game/flow/levels/LevelService.h"
#include "game/meta/storage/IStorageService.h"

namespace Velmora {

class LoadLevelBootOperation final : public IBootOperation {
public:
    LoadLevelBootOperation(LevelService& levelService, IStorageService& storageService)
        : _levelService(levelService), _storageService(storageService) {}
    engine::Task<> Invoke() override;

private:
    LevelService& _levelService;
    IStorageService& _storageService;
};

} // namespace Velmora
