#pragma once
// The game's general developer commands, registered with the developer console when the object starts:
//   ResetGame                 deletes every stored key (IStorageService::Clear); the running game
//                             goes on as it is until it stores again or restarts
//   ShowGameState             logs the game state, zone and level
//   CompleteTutorial step     stores that tutorial step as done (it is not shown again)
//   ResetTutorial step        stores it as not done (shown again where it belongs)
//   StateHash                 logs the state hash of the world now (the one a run ends with)
// Once the game has booted it runs the lines given with --command (DevConsole::RunStartupCommands).

#include <optional>
#include <string>

#include "ecsgen/Contexts.h"
#include "engine/console/ConsoleCommandSet.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/guidance/tutorial/TutorialService.h"
#include "game/shared/TutorialStep.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class ConsoleCommands final : public engine::Behaviour, public engine::di::Injectable<ConsoleCommands> {
public:
    void Init(IStorageService& storageService, Contexts& contexts, TutorialService& tutorialService);

    void ResetGame();
    std::string ShowGameState();
    void CompleteTutorial(TutorialStep step);
    void ResetTutorial(TutorialStep step);
    std::string ShowStateHash();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDetached() override { _commands.reset(); }

private:
    void OnBootDone();

    IStorageService* _storageService = nullptr;
    Contexts* _contexts = nullptr;
    TutorialService* _tutorialService = nullptr;
    std::optional<engine::ConsoleCommandSet> _commands;
};

} // namespace Velmora
