/*
 * Forwards clicks on the object's Button to the chest room call chosen by `action`, from Awake
 * until OnDestroy removes the listener.
 */
#include "game/meta/offers/ChestRoomButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velmora {

void ChestRoomButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void ChestRoomButton::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

bool ChestRoomButton::Click() {
    switch (action) {
    case Action::Open: return _chestRoom->Open();
    case Action::Chest: return _chestRoom->OpenChest(chestIndex);
    case Action::Close:
        // ChestRoom::Close returns nothing, so the open state is tested first to report whether
        // the click had an effect.
        if (!_chestRoom->IsOpen()) return false;
        _chestRoom->Close();
        return true;
    }
    return false;
}

} // namespace Velmora
