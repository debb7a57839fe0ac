/*
 * Sells a draw for a banked resource: the refresh matches price, tint and visibility to the bank
 * and the locked skins, and a tap attempts the payment and passes its outcome on.
 */
#include "game/ui/shop/ResourceShopButton.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

void ResourceShopButton::Click() {
    if (IsDrawing()) return;
    const Rarity rarity = GetRarity();
    if (_skinService->LockedSkinCount(rarity) == 0) return;
    // Stored before the payment, so the price is already in place when PurchaseMade runs.
    _pricePaid = _skinService->GetSkinCost(rarity);
    PurchaseMade(_resourceService->TryPurchase(resourceType, _pricePaid));
}

void ResourceShopButton::Refresh() {
    const Rarity rarity = GetRarity();
    const int price = _skinService->GetSkinCost(rarity);
    const bool affordable = _resourceService->HasAmount(resourceType, price);
    if (engine::Button* button = Button()) {
        button->SetInteractable(affordable);
        if (auto* image = button->GetSceneObject().GetComponent<engine::Image>()) {
            // Taken once, before the first tint; read again later, it could pick up disabledColor
            // and the button would stay grey.
            if (!_enabledColor) _enabledColor = image->color;
            image->color = affordable ? *_enabledColor : disabledColor;
        }
    }
    if (priceLabel) priceLabel->SetText(std::to_string(price));
    OwnObject()->SetActive(_skinService->LockedSkinCount(rarity) > 0);
}

} // namespace Velmora
