#pragma once
// The developer commands of the resources, registered with the developer console while the holder lives:
//   AddCoins amount, AddGems amount, AddKeys amount — add to the bank (a negative amount takes away,
//   and may leave the amount negative).

#include "engine/console/ConsoleCommandSet.h"
#include "engine/console/DevConsole.h" // injected by type: complete here
#include "game/meta/resources/ResourceService.h"

namespace Velmora {

class ResourceConsoleCommands final {
public:
    ResourceConsoleCommands(ResourceService& resourceService, engine::DevConsole& console)
        : _resourceService(resourceService), _commands(console) {
        _commands.Add("AddCoins", *this, &ResourceConsoleCommands::AddCoins, {"amount"}, "adds coins to the bank")
            .Add("AddGems", *this, &ResourceConsoleCommands::AddGems, {"amount"}, "adds gems to the bank")
            .Add("AddKeys", *this, &ResourceConsoleCommands::AddKeys, {"amount"}, "adds keys to the bank");
    }

    void AddCoins(int amount) { _resourceService.Add(ResourceType::Coin, amount); }
    void AddGems(int amount) { _resourceService.Add(ResourceType::Gem, amount); }
    void AddKeys(int amount) { _resourceService.Add(ResourceType::Key, amount); }

private:
    ResourceService& _resourceService;
    engine::ConsoleCommandSet _commands;
};

} // namespace Velmora
