#include "game/flow/levels/LoadLevelBootOperation.h"

#include "game/meta/storage/SaveKeys.h"

namespace Velmora {

engine::Task<> LoadLevelBootOperation::Invoke() {
    int levelNumber = _storageService.GetInt(SaveKeys::level, 0);
    int zoneNumber = _storageService.GetInt(SaveKeys::zone, 0);
    co_await _levelService.LoadLevel(zoneNumber, levelNumber);
}

} // namespace Velmora
