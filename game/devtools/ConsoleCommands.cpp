/*
 * Registers general developer commands with the engine console and runs the startup command lines
 * once the boot is done. Init stores pointers to the injected services, Start hands the command
 * methods to the console, and each method then works through those pointers, so injection has to
 * come before a command runs. Methods that return a string supply the text to log.
 */
#include "game/devtools/ConsoleCommands.h"

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "engine/console/DevConsole.h"
#include "engine/core/Engine.h"
#include "game/automation/StateHash.h"
#include "game/shared/loop/BootEvents.h"
#include "game/shared/GameState.h"

namespace Velmora {

void ConsoleCommands::Init(IStorageService& storageService, Contexts& contexts, TutorialService& tutorialService) {
    _storageService = &storageService;
    _contexts = &contexts;
    _tutorialService = &tutorialService;
}

void ConsoleCommands::Awake() { BootEvents::BootDone().Add({this, &ConsoleCommands::OnBootDone}); }

// Removes the same object and method pair that Awake added; otherwise the boot event would keep
// calling into a destroyed object.
void ConsoleCommands::OnDestroy() { BootEvents::BootDone().Remove({this, &ConsoleCommands::OnBootDone}); }

void ConsoleCommands::OnBootDone() { GetEngine().GetModule<engine::DevConsole>().RunStartupCommands(); }

void ConsoleCommands::Start() {
    _commands.emplace(GetEngine().GetModule<engine::DevConsole>());
    _commands->Add("ResetGame", *this, &ConsoleCommands::ResetGame, {}, "deletes every stored key")
        .Add("ShowGameState", *this, &ConsoleCommands::ShowGameState, {}, "logs the game state, zone and level")
        .Add("CompleteTutorial", *this, &ConsoleCommands::CompleteTutorial, {"step"}, "stores the tutorial step as done")
        .Add("ResetTutorial", *this, &ConsoleCommands::ResetTutorial, {"step"}, "stores the tutorial step as not done")
        .Add("StateHash", *this, &ConsoleCommands::ShowStateHash, {}, "logs the state hash of the world now");
}

void ConsoleCommands::ResetGame() { _storageService->Clear(); }

std::string ConsoleCommands::ShowGameState() {
    auto& meta = _contexts->meta;
    // Each part is tested before it is dereferenced, so the command also works before a level
    // exists, giving for example "state none, zone 0, level none".
    return fmt::format("state {}, zone {}, level {}",
                       meta.hasGameState() ? GameStateName(meta.gameState()->current) : "none",
                       meta.hasCurrentZone() ? std::to_string(meta.currentZone()->number) : "none",
                       meta.hasCurrentLevel() ? std::to_string(meta.currentLevel()->number) : "none");
}

std::string ConsoleCommands::ShowStateHash() {
    return "State hash: " + StateHash::Hex(StateHash::Of(GetEngine(), *_contexts));
}

void ConsoleCommands::CompleteTutorial(TutorialStep step) { _tutorialService->Complete(step); }

void ConsoleCommands::ResetTutorial(TutorialStep step) {
    // Writes the flag straight to storage under the key that TutorialService builds, so the key
    // format stays in one place.
    _storageService->SetBool(TutorialService::FlagKey(step), false);
}

} // namespace Velmora
