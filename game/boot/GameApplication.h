#pragma once
// Starts the game in an engine: registers the game's data types, gives scenes their injection
// containers and opens the boot scene (the publisher SDK's ready callback then starts the boot).

#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Engine;
}

namespace Velmora {

// Call once per process before any engine loads game data.
void RegisterGameTypesOnce();

// Opens `bootScene` additively; when it fails to load, the error is logged ("The game could not
// start: ...") and the run ends with engine::ExitCodes::StartFailed.
void StartApplication(engine::Engine& engine, const std::string& bootScene = "Boot");

} // namespace Velmora
