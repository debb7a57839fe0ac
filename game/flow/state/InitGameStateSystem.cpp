#include "game/flow/state/InitGameStateSystem.h"

#include "game/boot/BootStrapper.h"
#include "game/meta/storage/SaveKeys.h"

namespace Velmora {

InitGameStateSystem::~InitGameStateSystem() { TearDown(); }

void InitGameStateSystem::Init(IStorageService& storageService, GameStateService& gameStateService) {
    _storageService = &storageService;
    _gameStateService = &gameStateService;
}

void InitGameStateSystem::Initialize() {
    _gameStateService->SetState(GameState::None);
    BootStrapper::BootDone().Add({this, &InitGameStateSystem::OnBootDone});
    _subscribed = true;
}

void InitGameStateSystem::TearDown() {
    // BootDone is static: a handler left behind would outlive this system.
    if (_subscribed) BootStrapper::BootDone().Remove({this, &InitGameStateSystem::OnBootDone});
    _subscribed = false;
}

void InitGameStateSystem::OnBootDone() {
    int stored = _storageService->GetInt(SaveKeys::startingGameSate, static_cast<int>(GameState::MainMenu));
    _gameStateService->SetState(static_cast<GameState>(stored));
}

} // namespace Velmora
