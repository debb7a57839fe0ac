#include "game/flow/state/InitGameStateSystem.h"

#include "game/shared/loop/BootEvents.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {

InitGameStateSystem::~InitGameStateSystem() { TearDown(); }

void InitGameStateSystem::Init(IStorageService& storageService, GameStateService& gameStateService) {
    _storageService = &storageService;
    _gameStateService = &gameStateService;
}

void InitGameStateSystem::Initialize() {
    _gameStateService->SetState(GameState::None);
    BootEvents::BootDone().Add({this, &InitGameStateSystem::OnBootDone});
    _subscribed = true;
}

void InitGameStateSystem::TearDown() {
    // BootDone is static: a handler left behind would outlive this system.
    if (_subscribed) BootEvents::BootDone().Remove({this, &InitGameStateSystem::OnBootDone});
    _subscribed = false;
}

void InitGameStateSystem::OnBootDone() {
    // The main menu is the only state a boot may end in (the others need a level being played);
    // anything else stored is reported once, naming the key, and the main menu is used.
    constexpr int mainMenu = static_cast<int>(GameState::MainMenu);
    int stored = _storageService->GetIntInRange(SaveKeys::startingGameSate, mainMenu, mainMenu, mainMenu);
    _gameStateService->SetState(static_cast<GameState>(stored));
}

} // namespace Velmora
