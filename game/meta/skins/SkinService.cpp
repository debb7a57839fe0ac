/*
 * Implements skin ownership, prices and draws on top of storage and the Meta context. A draw first
 * makes sure a locked skin exists, then pays the price or starts the video wait, picks a winner,
 * adds its token and raises a fact. Init must supply the clock and random generator before any
 * draw. Skins are handled as pointers into the configuration, which therefore has to outlive their
 * use.
 */
#include "game/meta/skins/SkinService.h"

#include <algorithm>
#include <limits>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Assert.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {
namespace {

// The largest power of two an int can hold; doubling it would overflow.
constexpr int MaxMultiplier = 1 << 30;

} // namespace

// The names become part of storage keys, so changing one would orphan the stored prices and waits.
const char* RarityName(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return "Common";
    case Rarity::Chest: return "Chest";
    case Rarity::Epic: return "Epic";
    }
    return "Unknown";
}

SkinService::SkinService(SkinsConfig& skinData, Contexts& contexts, IStorageService& storage,
                         ResourceService& resourceService)
    : _skinData(skinData), _contexts(contexts), _storage(storage), _resourceService(resourceService) {}

const Skin* SkinService::GetSkinByName(std::string_view name) const {
    for (const auto& skin : _skinData.skins)
        if (skin && skin->Name() == name) return skin.get();
    return nullptr;
}

const Skin& SkinService::GetDefaultSkin() const {
    VLM_ASSERT(_skinData.defaultSkin != nullptr, "SkinsConfig '{}' has no default skin", _skinData.AssetName());
    return *_skinData.defaultSkin;
}

void SkinService::ChangeSkin(std::string_view name) {
    if (const Skin* skin = GetSkinByName(name)) ChangeSkin(*skin);
}

// The component keeps the skin's address, and IsCurrent compares by that address, not by name.
void SkinService::ChangeSkin(const Skin& skin) { _contexts.meta.ReplaceCurrentSkin(&skin); }

bool SkinService::IsCurrent(const Skin& skin) const {
    return _contexts.meta.hasCurrentSkin() && _contexts.meta.currentSkin()->value == &skin;
}

bool SkinService::IsUnlocked(const Skin& skin) const { return _storage.GetBool(SaveKeys::UnlockedSkinKey(skin.Name())); }

void SkinService::UnlockSkin(const Skin& skin, bool autoEquip) {
    // Must run before the key is written, since IsUnlocked reads that same key. The default skin
    // and skins already owned raise no SkinUnlocked entity.
    if (&skin != _skinData.defaultSkin.get() && !IsUnlocked(skin)) _contexts.meta.CreateEntity()->AddSkinUnlocked(&skin);
    _storage.SetBool(SaveKeys::UnlockedSkinKey(skin.Name()), true);
    if (autoEquip) ChangeSkin(skin);
}

int SkinService::GetSkinCost(Rarity rarity) const {
    const int multiplier = _storage.GetIntInRange(SaveKeys::SkinPriceMultiplierKey(RarityName(rarity)), 1, MaxMultiplier, 1);
    // Multiplied in 64 bits and then capped: base price 100 at multiplier 4 gives 400, while at
    // 2^30 the product exceeds the int range and the largest int is returned.
    const long long cost = static_cast<long long>(multiplier) * _skinData.baseSkinPrice;
    return static_cast<int>(std::min<long long>(cost, std::numeric_limits<int>::max()));
}

void SkinService::IncrementSkinConst(Rarity rarity) {
    const std::string key = SaveKeys::SkinPriceMultiplierKey(RarityName(rarity));
    const int multiplier = _storage.GetIntInRange(key, 1, MaxMultiplier, 1);
    // From 2^29 upwards the result is pinned to 2^30, so the doubling cannot overflow.
    _storage.SetInt(key, multiplier >= MaxMultiplier / 2 ? MaxMultiplier : multiplier * 2);
}

const Skin& SkinService::GetCurrent() const {
    VLM_ASSERT(_contexts.meta.hasCurrentSkin() && _contexts.meta.currentSkin()->value,
               "GetCurrent before the worn skin was set");
    return *_contexts.meta.currentSkin()->value;
}

std::vector<const Skin*> SkinService::GetSkinsWithRarity(Rarity rarity) const {
    std::vector<const Skin*> out;
    for (const auto& skin : _skinData.skins)
        if (skin && skin->rarity == rarity) out.push_back(skin.get());
    return out;
}

std::vector<const Skin*> SkinService::GetNotOwnedSkinsWithType(Rarity rarity) const {
    std::vector<const Skin*> out;
    for (const Skin* skin : GetSkinsWithRarity(rarity))
        if (!IsUnlocked(*skin)) out.push_back(skin);
    return out;
}

// A skin with unlockTokens 3 stores 1 after its first draw and 2 after the second; on the third, 2
// + 1 is no longer below 3, so it is unlocked and worn. With unlockTokens 1 the first draw unlocks
// it and no count is stored. The price goes up for each paid draw, whether or not it unlocks.
void SkinService::AddUnlockToken(const Skin& skin, bool isRV) {
    if (!isRV) IncrementSkinConst(skin.rarity);
    const int tokens = GetUnlockTokens(skin);
    if (skin.unlockTokens > 1 && tokens + 1 < skin.unlockTokens) {
        _storage.SetInt(SaveKeys::SkinUnlockTokensKey(skin.Name()), tokens + 1);
        return;
    }
    UnlockSkin(skin, true);
}

void SkinService::SetRVDelay(Rarity rarity) {
    VLM_ASSERT(_clock != nullptr, "SkinService used before Init");
    _storage.SetDate(SaveKeys::SkinRVDelayKey(RarityName(rarity)),
                     _clock->Now().AddSeconds(60.0 * _skinData.skinRVDelayMinutes));
}

DateTime SkinService::GetRVDelay(Rarity rarity) const {
    // Only SetDate writes the key; any other text in it reads as "no wait".
    try {
        return _storage.GetDate(SaveKeys::SkinRVDelayKey(RarityName(rarity)));
    } catch (const std::exception&) {
        return DateTime{};
    }
}

int SkinService::GetUnlockTokens(const Skin& skin) const {
    return _storage.GetIntInRange(SaveKeys::SkinUnlockTokensKey(skin.Name()), 0, std::numeric_limits<int>::max(), 0);
}

int SkinService::LockedSkinCount(Rarity rarity) const {
    return static_cast<int>(GetNotOwnedSkinsWithType(rarity).size());
}

// With a 30 minute delay at 12:00, a stored 12:10 is left alone and the draw is refused; a stored
// 15:00 is moved to 12:30 and also refused. A date equal to now counts as ready.
bool SkinService::IsRVDrawReady(Rarity rarity) {
    VLM_ASSERT(_clock != nullptr, "SkinService used before Init");
    const DateTime now = _clock->Now();
    const DateTime until = GetRVDelay(rarity);
    if (now >= until) return true;
    // Further ahead than the delay itself: the clock went back since the wait started.
    const DateTime latest = now.AddSeconds(60.0 * _skinData.skinRVDelayMinutes);
    if (until > latest) _storage.SetDate(SaveKeys::SkinRVDelayKey(RarityName(rarity)), latest);
    return false;
}

const Skin* SkinService::PickDrawWinner(Rarity rarity) const {
    const std::vector<const Skin*> candidates = GetNotOwnedSkinsWithType(rarity);
    if (candidates.empty()) return nullptr;
    VLM_ASSERT(_random != nullptr, "SkinService used before Init");
    // The upper bound has to be exclusive, because the result indexes the list directly. Skins
    // with some tokens already are still locked and so remain candidates.
    return candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
}

// DrawPaid and DrawRewarded do not raise this request themselves; it is left to the caller.
void SkinService::CommitDraw() { _contexts.meta.flagSaveRequest(true); }

const Skin* SkinService::DrawPaid(Rarity rarity, ResourceType currency) {
    // Comes before the purchase so that nothing is paid when no skin is left. It also guarantees
    // that the winner below is not null.
    if (LockedSkinCount(rarity) == 0) return nullptr;
    // Read before AddUnlockToken doubles the multiplier, so the reported price is the one actually
    // paid.
    const int price = GetSkinCost(rarity);
    if (!_resourceService.TryPurchase(currency, price)) return nullptr;
    const Skin* winner = PickDrawWinner(rarity);
    AddUnlockToken(*winner, false);
    ReportDraw(rarity, price, *winner);
    return winner;
}

void SkinService::ReportDraw(Rarity rarity, int price, const Skin& winner) const {
    _contexts.fact.CreateEntity()->AddSkinDrawn(rarity, price, &winner);
}

const Skin* SkinService::DrawRewarded(Rarity rarity) {
    // Readiness is tested again here, so a second reward arriving during the wait draws nothing.
    if (LockedSkinCount(rarity) == 0 || !IsRVDrawReady(rarity)) return nullptr;
    SetRVDelay(rarity);
    const Skin* winner = PickDrawWinner(rarity);
    AddUnlockToken(*winner, true);
    // The price of -1 marks a video draw.
    ReportDraw(rarity, -1, *winner);
    return winner;
}

} // namespace Velmora
