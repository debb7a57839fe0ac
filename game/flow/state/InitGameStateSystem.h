#pragma once
// Writes None when the trees initialise (during the core scene load) and, once booting is done,
// the stored starting state (default MainMenu; the only state accepted, see OnBootDone).

#include "ecs/IInitializeSystem.h"
#include "ecs/ITearDownSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/flow/state/GameStateService.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class InitGameStateSystem final : public ecs::IInitializeSystem,
                                  public ecs::ITearDownSystem,
                                  public engine::di::Injectable<InitGameStateSystem> {
public:
    explicit InitGameStateSystem(Contexts&) {}
    ~InitGameStateSystem() override;
    void Init(IStorageService& storageService, GameStateService& gameStateService);
    void Initialize() override;
    void TearDown() override;
    void OnBootDone();

private:
    IStorageService* _storageService = nullptr;
    GameStateService* _gameStateService = nullptr;
    bool _subscribed = false;
};

} // namespace Velmora
