#pragma once
// The developer command of the ragdolls, registered with the developer console while the holder lives:
//   KnockDown who   knocks the player ("Player") or the opponent ("Enemy") down as a knockout ball
//                   does from close by: a ragdoll flung away from the other character, that gets up
// It answers why when there is nobody of that name to knock down, or when he is down already.

#include <string>

#include "ecsgen/Contexts.h"
#include "engine/console/ConsoleCommandSet.h"
#include "engine/console/DevConsole.h" // injected by type: complete here
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {

class RagdollCommands final {
public:
    RagdollCommands(Contexts& contexts, MovementConfig& movementConfig, engine::DevConsole& console);

    std::string KnockDown(const std::string& who);

private:
    Contexts& _contexts;
    MovementConfig& _movementConfig;
    engine::ConsoleCommandSet _commands;
};

} // namespace Velmora
