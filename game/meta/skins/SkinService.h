#pragma once
// Owned, worn and drawn skins. Ownership, tokens, price multipliers and video-draw dates live in the
// store; the worn skin is the unique Meta component CurrentSkin.
//
// Prices: a draw of rarity r costs baseSkinPrice × 2^k, k the paid draws of r so far (video draws do
// not count; draws that only add a token do). A video draw makes that rarity's video draw wait
// skinRVDelayMinutes. The wait is kept as a local date; when the device clock is put back (or the
// zone changes) the stored date may lie further ahead than the delay itself, and then it is moved to
// now + the delay: the wait never lasts longer than the configured delay.

#include <string>
#include <vector>

#include "ecsgen/Contexts.h"
#include "engine/core/Random.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/ILocalClock.h"
#include "game/meta/skins/SkinsConfig.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

class SkinService {
public:
    SkinService(SkinsConfig& skinData, Contexts& contexts, IStorageService& storage, ResourceService& resourceService);
    // The local clock (video-draw waits) and the random generator (draws).
    void Init(ILocalClock& clock, engine::Random& random) {
        _clock = &clock;
        _random = &random;
    }

    const Skin* GetSkinByName(std::string_view name) const;
    const Skin& GetDefaultSkin() const;
    void ChangeSkin(std::string_view name); // an unknown name changes nothing
    void ChangeSkin(const Skin& skin);
    bool IsCurrent(const Skin& skin) const;
    bool IsUnlocked(const Skin& skin) const;
    void UnlockSkin(const Skin& skin, bool autoEquip);
    int GetSkinCost(Rarity rarity) const;
    void IncrementSkinConst(Rarity rarity);
    // The worn skin; CurrentSkin must exist (it does from start-up on).
    const Skin& GetCurrent() const;
    std::vector<const Skin*> GetSkinsWithRarity(Rarity rarity) const;
    std::vector<const Skin*> GetNotOwnedSkinsWithType(Rarity rarity) const;
    void AddUnlockToken(const Skin& skin, bool isRV);
    void SetRVDelay(Rarity rarity);
    DateTime GetRVDelay(Rarity rarity) const;
    int GetUnlockTokens(const Skin& skin) const;
    int LockedSkinCount(Rarity rarity) const;
    const SkinsConfig& GetSkinsConfig() const { return _skinData; }

    // Whether the rarity's video draw may be used now (moving a stored date that lies too far ahead,
    // see the clock note above).
    bool IsRVDrawReady(Rarity rarity);
    // The winner of a draw of `rarity`: a still locked skin of it chosen uniformly with the engine's
    // random generator, or null when none is left.
    const Skin* PickDrawWinner(Rarity rarity) const;
    // A whole paid draw: when some skin of the rarity is locked and the price can be paid in
    // `currency`, pays it, picks the winner, adds its token (doubling the price) and reports the
    // draw; null (and nothing paid) otherwise.
    const Skin* DrawPaid(Rarity rarity, ResourceType currency = ResourceType::Coin);
    // A whole video draw: when some skin is locked and the rarity's video draw is ready, starts the
    // wait, picks the winner, adds its token (price unchanged) and reports the draw; null otherwise.
    // The caller has shown the video (IAdService) and earned the reward.
    const Skin* DrawRewarded(Rarity rarity);

    // Raises a SkinDrawn fact for a completed draw (rarity, price paid or -1 for a video, winner); the
    // draws above do it themselves, the shop calls it (paid and granted at the tap, before its lottery
    // reveals the winner).
    void ReportDraw(Rarity rarity, int price, const Skin& winner) const;

    // Asks for the save of a draw paid and granted in one go: the next physics step writes the banked
    // amounts and the worn skin and then flushes once, so the price and the skin become durable together.
    void CommitDraw();

private:
    SkinsConfig& _skinData;
    Contexts& _contexts;
    IStorageService& _storage;
    ResourceService& _resourceService;
    ILocalClock* _clock = nullptr;
    engine::Random* _random = nullptr;
};

} // namespace Velmora
