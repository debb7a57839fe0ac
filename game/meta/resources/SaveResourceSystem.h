#pragma once
// Every change of StoredResources writes all of its amounts under their keys (made durable by the
// next flush).

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class SaveResourceSystem final : public ecs::ReactiveSystem<MetaEntity>, public engine::di::Injectable<SaveResourceSystem> {
public:
    explicit SaveResourceSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(IStorageService& storageService) { _storageService = &storageService; }

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
