/*
 * Runs a visit to the chest room: Open deals and shuffles the prizes, OpenChest trades a key for a
 * chest's prize, and Close ends the visit. The key balance itself stays in ResourceService; the
 * room counts only opened chests and keys won, from which KeysLeft works out the allowance. Init
 * must come before a successful Open. Changed is raised after the state is updated, so listeners
 * read the finished result.
 */
#include "game/meta/offers/ChestRoom.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace Velmora {

ChestRoom::ChestRoom(OffersConfig& offersConfig, ResourceService& resourceService, SkinService& skinService)
    : _offersConfig(offersConfig), _resourceService(resourceService), _skinService(skinService) {}

bool ChestRoom::Open() {
    if (_resourceService.GetAmount(ResourceType::Key) < KeysNeeded) return false;
    VLM_ASSERT(_random != nullptr, "ChestRoom opened before Init");
    const auto& prizes = _offersConfig.chestRoomPrizes;
    for (int i = 0; i < ChestCount; ++i)
        _chests[static_cast<std::size_t>(i)] =
            Chest{i < static_cast<int>(prizes.size()) ? prizes[static_cast<std::size_t>(i)] : ChestPrize{}, false, nullptr};
    _random->Shuffle(_chests.begin(), _chests.end());
    _opened = 0;
    _keysWon = 0;
    _open = true;
    _changed.Invoke();
    return true;
}

int ChestRoom::KeysLeft() const {
    if (!_open) return 0;
    // With 5 keys banked the allowance starts at 3. A first chest holding 2 keys leaves 5 - 1 + 2
    // = 6 banked and an allowance of 3 + 2 - 1 = 4, so 4 is returned. OpenChest refuses at 0,
    // which keeps the upper bound from falling below the lower one.
    return std::clamp(_resourceService.GetAmount(ResourceType::Key), 0, KeysNeeded + _keysWon - _opened);
}

bool ChestRoom::OpenChest(int index) {
    if (!_open || index < 0 || index >= ChestCount || KeysLeft() <= 0) return false;
    Chest& chest = _chests[static_cast<std::size_t>(index)];
    if (chest.opened) return false;
    chest.opened = true;
    ++_opened;
    _resourceService.Substract(ResourceType::Key, 1);
    switch (chest.prize.kind) {
    case ChestPrizeKind::Coins: _resourceService.Add(ResourceType::Coin, chest.prize.amount); break;
    case ChestPrizeKind::Gems: _resourceService.Add(ResourceType::Gem, chest.prize.amount); break;
    case ChestPrizeKind::Keys:
        _resourceService.Add(ResourceType::Key, chest.prize.amount);
        _keysWon += std::max(0, chest.prize.amount);
        break;
    case ChestPrizeKind::SkinToken:
        if (const Skin* skin = _skinService.PickDrawWinner(Rarity::Chest)) {
            chest.skin = skin;
            _skinService.AddUnlockToken(*skin, true);
        } else {
            _resourceService.Add(ResourceType::Coin, chest.prize.amount);
        }
        break;
    }
    _changed.Invoke();
    return true;
}

void ChestRoom::Close() {
    if (!_open) return;
    _open = false;
    _changed.Invoke();
}

} // namespace Velmora
