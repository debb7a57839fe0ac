#pragma once
// Stores the reached level and zone whenever the current level changes (written to disk at the next
// flush).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class SaveLevelSystem final : public ecs::ReactiveSystem<MetaEntity>, public engine::di::Injectable<SaveLevelSystem> {
public:
    explicit SaveLevelSystem(Contexts& contexts);
    void Init(IStorageService& storageService) { _storageService = &storageService; }

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
