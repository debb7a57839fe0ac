#include "game/ui/shop/ShopItemView3D.h"

#include "engine/scene/SceneObject.h"

namespace Velmora {

void ShopItemView3D::SetState(State state) {
    if (!_injected) return;
    EnablePreview(true);
    if (state == State::Unlocked) ChangeMaterial(false);
    if (state == State::Locked) ChangeMaterial(true);
    // The owned and locked objects (the locked veil over the rarity frame) show as in the flat item.
    if (unlocked) unlocked->SetActive(state == State::Unlocked);
    if (locked) locked->SetActive(state == State::Locked);
    if (lottery) lottery->SetActive(state == State::Lottery);
    if (active) active->SetActive(state == State::Active);
    RefreshTokens();
    if (state == State::Lottery) PulseSelection();
    const bool nowOwned = state == State::Unlocked || state == State::Active;
    const bool wasLocked = _myState == State::Locked || _myState == State::Lottery;
    if (nowOwned && wasLocked) {
        PlayUnlocked();
        ChangeMaterial(false);
    }
    _myState = state;
}

} // namespace Velmora
