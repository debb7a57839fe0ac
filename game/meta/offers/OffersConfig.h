#pragma once
// The offers shown between levels: a master switch, the first zone that shows them, and the rotation.
// A queue entry that is no offer type is reported when the asset loads, naming the entry, and left out.

#include <vector>

#include "engine/data/Asset.h"
#include "game/meta/offers/OfferType.h"

namespace Velmora {

// What a chest of the chest room holds.
enum class ChestPrizeKind : std::int32_t {
    Coins = 0,
    Gems = 1,
    SkinToken = 2, // an unlock token of a locked Chest skin (coins when none is left)
    Keys = 3,      // keys banked at once, each opening one more chest of the same room
};

struct ChestPrize {
    ChestPrizeKind kind = ChestPrizeKind::Coins;
    int amount = 0; // coins, gems or keys; for a skin token, the coins given when no Chest skin is locked
};

class OffersConfig final : public engine::Asset {
public:
    bool offersEnabled = true;
    int minZoneForOffers = 0;
    std::vector<OfferType> offerQueue;
    // The chest room's nine prizes, shuffled into the chests each time the room opens (missing
    // entries hold 0 coins, extra ones are left out).
    std::vector<ChestPrize> chestRoomPrizes;

    void OnLoaded() override;
};

} // namespace Velmora
