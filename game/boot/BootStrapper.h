#pragma once
// Turns a start-up into a loaded game: loads the core scene and the additional scenes additively,
// makes the core scene active, runs the boot operations, raises BootEvents::BootDone and removes its own object.
// Each step is awaited before the next. A failing step ends the sequence (BootDone is not raised): a
// game that did not boot cannot be played, so the failure is logged ("The game could not start: ...")
// and the run is asked to end with engine::ExitCodes::StartFailed (the executable says so on stderr,
// and in a message box in the window).
//
// additionalScenesToLoad is authored: an entry naming the boot scene itself, the core scene or an
// earlier entry would load a scene twice (the boot scene again boots again, without end). Such an
// entry is reported, naming the scene and the field, and skipped.

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/loop/IBootOperation.h"

namespace Velmora {

class BootStrapper final : public engine::Behaviour, public engine::di::Injectable<BootStrapper> {
public:
    std::string coreScene;
    std::vector<std::string> additionalScenesToLoad;

    // Every binding of IBootOperation, in binding order.
    void Init(std::vector<IBootOperation*> bootOperations);

    // Starts the boot sequence and returns at once; it continues on the main thread.
    void StartGame();
    engine::Task<> LoadScenes();
    void SetCoreSceneActive();
    engine::Task<> InvokeBootOperations();

private:
    engine::Task<> Boot();
    // additionalScenesToLoad without the entries that would load a scene twice (each reported).
    std::vector<std::string> AdditionalScenes() const;
    std::vector<IBootOperation*> _bootOperations;
    bool _started = false;
};

} // namespace Velmora
