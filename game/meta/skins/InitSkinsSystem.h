#pragma once
// Start-up: the default skin is owned (a fresh install unlocks and wears it); the stored worn skin is
// worn again, or the default skin when the stored name matches no skin (logged once).

#include "ecs/IInitializeSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

class InitSkinsSystem final : public ecs::IInitializeSystem, public engine::di::Injectable<InitSkinsSystem> {
public:
    explicit InitSkinsSystem(Contexts&) {}
    void Init(SkinService& skinService, IStorageService& storageService) {
        _skinService = &skinService;
        _storageService = &storageService;
    }
    void Initialize() override;

private:
    SkinService* _skinService = nullptr;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
