#pragma once
// The developer commands of the resources, a plain holder the developer console registers:
//   AddCoins amount, AddGems amount, AddKeys amount — add to the bank (a negative amount takes away,
//   and may leave the amount negative).

#include "game/meta/resources/ResourceService.h"

namespace Velmora {

class ResourceConsoleCommands final {
public:
    explicit ResourceConsoleCommands(ResourceService& resourceService) : _resourceService(resourceService) {}

    void AddCoins(int amount) { _resourceService.Add(ResourceType::Coin, amount); }
    void AddGems(int amount) { _resourceService.Add(ResourceType::Gem, amount); }
    void AddKeys(int amount) { _resourceService.Add(ResourceType::Key, amount); }

private:
    ResourceService& _resourceService;
};

} // namespace Velmora
