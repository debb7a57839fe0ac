#pragma once
// Buttons of the chest room's screen (each with a Button): `action` Open opens the room (three keys
// banked), Chest opens chest `chestIndex`, Close closes the room.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/offers/ChestRoom.h"

namespace Velmora {

class ChestRoomButton final : public engine::Behaviour, public engine::di::Injectable<ChestRoomButton> {
public:
    enum class Action : std::int32_t { Open = 0, Chest = 1, Close = 2 };

    Action action = Action::Open;
    int chestIndex = 0;

    void Init(ChestRoom& chestRoom) { _chestRoom = &chestRoom; }
    // What one click did: false when nothing happened.
    bool Click();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ChestRoom* _chestRoom = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
