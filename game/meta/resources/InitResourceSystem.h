#pragma once
// Start-up: StoredResources from the store, every type in enumeration order (absent: 0). A stored
// amount that is negative or not an integer is logged once and read as 0; the others still load.

#include "ecs/IInitializeSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class InitResourceSystem final : public ecs::IInitializeSystem, public engine::di::Injectable<InitResourceSystem> {
public:
    explicit InitResourceSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(IStorageService& storageService) { _storageService = &storageService; }
    void Initialize() override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
