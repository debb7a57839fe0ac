/*
 * Reads and changes the banked amounts held in the meta context, without keeping a copy. Add is
 * the single write path: purchases and round banking both go through it, so clamping and
 * replacement happen in one place. Beside the bank, _bankedRound records what BankRound was given,
 * which lets GetAmountBeforeRound work back to the earlier amount.
 */
#include "game/meta/resources/ResourceService.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"

namespace Velmora {

const char* ResourceTypeName(ResourceType type) {
    switch (type) {
    case ResourceType::Coin: return "Coin";
    case ResourceType::Key: return "Key";
    case ResourceType::Gem: return "Gem";
    }
    return "Unknown";
}

int ResourceService::GetAmount(ResourceType type) const {
    if (!_contexts.meta.hasStoredResources()) return 0;
    const auto& values = _contexts.meta.storedResources()->values;
    auto it = values.find(type);
    return it == values.end() ? 0 : it->second;
}

void ResourceService::Add(ResourceType currency, int amount) {
    // Changed in place, then set again: the replacement is what listeners and the save react to.
    if (!_contexts.meta.hasStoredResources()) _contexts.meta.SetStoredResources({});
    auto& values = _contexts.meta.storedResources()->values;
    values[currency] = AddAmounts(values[currency], amount);
    _contexts.meta.ReplaceStoredResources(values);
}

void ResourceService::BankRound(const std::map<ResourceType, std::int32_t>& round) {
    for (const auto& [type, amount] : round) {
        Add(type, amount);
        // Accumulated rather than overwritten: rounds of 5 and 3 banked without a
        // ForgetBankedRound between them are remembered as 8.
        _bankedRound[type] = AddAmounts(_bankedRound[type], amount);
    }
}

int ResourceService::GetAmountBeforeRound(ResourceType type) const {
    auto it = _bankedRound.find(type);
    // With 5 keys banked, 2 of them from the round, this gives 3. If round coins were spent since,
    // say 4 left after a round of 10, the result is 0 instead of -6.
    return std::max(0, GetAmount(type) - (it == _bankedRound.end() ? 0 : it->second));
}

bool ResourceService::TryPurchase(const Resource& resource) {
    // Checked first because Add stops at 0: 30 coins against a price of 50 would otherwise empty
    // the bank and still count as bought.
    if (GetAmount(resource.resourceType) < resource.amount) return false;
    Add(resource.resourceType, -resource.amount);
    return true;
}

} // namespace Velmora
