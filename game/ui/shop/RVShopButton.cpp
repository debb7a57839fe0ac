#include "game/ui/shop/RVShopButton.h"

#include "engine/scene/SceneObject.h"
#include "game/meta/skins/ILocalClock.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/ads/IAdService.h"
#include "game/ui/shop/CountdownLabel.h"

namespace Velmora {

void RVShopButton::Click() {
    if (IsDrawing()) return;
    const Rarity rarity = GetRarity();
    // The wait is checked too: a tap may come in the frame the countdown takes over.
    if (_skinService->LockedSkinCount(rarity) == 0 || !_skinService->IsRVDrawReady(rarity)) return;
    _adService->ShowRewarded(placement, [this](bool earned) { PurchaseMade(earned); });
}

void RVShopButton::SkinDrawn(const Skin& skin) {
    _skinService->SetRVDelay(skin.rarity);
    ShopPurchaseButton::SkinDrawn(skin);
}

void RVShopButton::Refresh() {
    const Rarity rarity = GetRarity();
    _skinService->IsRVDrawReady(rarity); // moves a stored date lying further ahead than the delay
    const DateTime until = _skinService->GetRVDelay(rarity);
    const bool waiting = until > _clock->Now();
    if (countdownObject) countdownObject->SetActive(waiting);
    if (active) active->SetActive(!waiting);
    if (waiting && countdownLabel) countdownLabel->SetTime(until, [this] { Refresh(); });
}

} // namespace Velmora
