#pragma once
// Flushes the storage once for a raised SaveRequest and clears the flag (its entity is destroyed).
// Trigger: SaveRequest added to the Meta context; filter: the entity still has it. However often
// the flag was raised before the system runs, it flushes once.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Entities.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class Contexts;

class HandleSaveRequestSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                      public engine::di::Injectable<HandleSaveRequestSystem> {
public:
    explicit HandleSaveRequestSystem(Contexts& contexts);
    void Init(IStorageService& storageService);

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
