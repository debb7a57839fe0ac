/*
 * Declares the reactive system that carries the worn skin from the Meta context into storage. The
 * constructor fixes the trigger, Filter picks the entities and Execute does the write. Storage
 * arrives separately through Init, which must come before the first Execute because the pointer
 * starts out null.
 */
#pragma once
// Every change of the worn skin stores its name.

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/skins/SkinService.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {


class SaveCurrentSkinSystem final : public ecs::ReactiveSystem<MetaEntity>,
                                    public engine::di::Injectable<SaveCurrentSkinSystem> {
public:
    explicit SaveCurrentSkinSystem(Contexts& contexts);
    using ecs::ReactiveSystem<MetaEntity>::Execute;
    void Init(SkinService&, IStorageService& storageService) { _storageService = &storageService; }

protected:
    bool Filter(MetaEntity* entity) override;
    void Execute(std::vector<MetaEntity*>& entities) override;

private:
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
