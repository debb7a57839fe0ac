#pragma once
// The one entry point for the banked amounts (StoredResources): shop, offers, keys and developer
// commands read and change them here. Every change replaces StoredResources with the changed map, which
// raises the listeners and the save. Amounts are held to 0..2147483647 (AddAmounts): a prize at the
// top is lost rather than wrapping the bank negative, and a subtraction stops at 0.
// Reading before StoredResources exists (before start-up has run) reads 0.

#include <limits>
#include <map>

#include "ecsgen/Contexts.h"
#include "ecsgen/Types.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

class ResourceService {
public:
    explicit ResourceService(Contexts& contexts) : _contexts(contexts) {}

    int GetAmount(ResourceType type) const;
    bool HasAmount(ResourceType type, int amount) const { return GetAmount(type) >= amount; }
    bool HasAmount(const Resource& worth) const { return HasAmount(worth.resourceType, worth.amount); }

    void Add(ResourceType currency, int amount);
    void Add(const Resource& value) { Add(value.resourceType, value.amount); }
    void Substract(ResourceType currencyType, int amount) {
        Add(currencyType, amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
    }
    void Substract(const Resource& value) { Substract(value.resourceType, value.amount); }

    // False and nothing changes when fewer than the amount are banked; otherwise takes it and is true.
    bool TryPurchase(const Resource& resource);
    bool TryPurchase(ResourceType resType, int amount) { return TryPurchase(Resource{resType, amount}); }

    // Banks the round amounts of a won level (one Add per type) and remembers them until the next
    // ForgetBankedRound, so the offer picked at the same game over can judge the bank as it was
    // before the win, whichever of the two runs first in the step.
    void BankRound(const std::map<ResourceType, std::int32_t>& round);
    void ForgetBankedRound() { _bankedRound.clear(); }
    // The banked amount without what the last won level brought (GetAmount before BankRound).
    int GetAmountBeforeRound(ResourceType type) const;

private:
    Contexts& _contexts;
    std::map<ResourceType, std::int32_t> _bankedRound;
};

} // namespace Velmora
