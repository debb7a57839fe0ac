#include "game/devtools/DevToolsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/devtools/LevelConsoleCommands.h"

namespace Velmora {

void RegisterDevToolsTypes(engine::TypeRegistry& r) {
    r.Component<ConsoleCommands>("ConsoleCommands");
    r.Component<LevelConsoleCommands>("LevelConsoleCommands");
}

} // namespace Velmora
