#pragma once
// The chest room, opened from the ChestRoom offer (or the shop's chest-room button) once three keys
// are banked: nine closed chests, and each key opens one. A chest grants its prize at once (coins,
// gems, keys, or an unlock token of a random locked Chest skin, which does not raise the draw price)
// and spends one banked key, so three chests take the keys back to 0; keys won open that many more. The prizes are the configured
// nine, shuffled with the engine's random generator whenever the room opens.
//
// A screen model: the room's screen binds to Chests(), KeysLeft() and Changed, and calls Open, OpenChest
// and Close. Main thread only.

#include <array>
#include <optional>

#include "engine/core/Random.h"
#include "game/common/events/BetterEvent.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

class ChestRoom {
public:
    static constexpr int ChestCount = 9;
    static constexpr int KeysNeeded = 3;

    struct Chest {
        ChestPrize prize;
        bool opened = false;
        const Skin* skin = nullptr; // the skin whose token it gave, once opened
    };

    ChestRoom(OffersConfig& offersConfig, ResourceService& resourceService, SkinService& skinService);
    void Init(engine::Random& random) { _random = &random; }

    // Opens the room when at least three keys are banked; false (and nothing changes) otherwise.
    bool Open();
    bool IsOpen() const { return _open; }
    // Opens chest `index` (0..8) while the room is open, the chest closed and a key left: grants
    // its prize and spends the key. False when nothing happened.
    bool OpenChest(int index);
    // The keys left to open chests with while the room is open (the banked keys, at most three and
    // the keys won in this room).
    int KeysLeft() const;
    void Close();

    const std::array<Chest, ChestCount>& Chests() const { return _chests; }
    // Raised after every change of the room (opened, a chest opened, closed).
    BetterEvent<>& Changed() { return _changed; }

private:
    OffersConfig& _offersConfig;
    ResourceService& _resourceService;
    SkinService& _skinService;
    engine::Random* _random = nullptr;
    std::array<Chest, ChestCount> _chests{};
    int _opened = 0;
    int _keysWon = 0;
    bool _open = false;
    BetterEvent<> _changed;
};

} // namespace Velmora
