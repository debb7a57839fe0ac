#pragma once
// The draw won by watching a rewarded video of `placement`. While the page's rarity waits after its
// last video draw, `countdownObject` shows the time left (countdownLabel) and `active` (the button)
// hides; when the wait ends with the window open the button comes back by itself.

#include <string>

#include "engine/di/Container.h"
#include "game/ui/shop/ShopPurchaseButton.h"
#include "game/meta/skins/ILocalClock.h"
#include "game/services/ads/IAdService.h"

namespace Velmora {

class CountdownLabel;

class RVShopButton final : public ShopPurchaseButton, public engine::di::Injectable<RVShopButton> {
public:
    // Authored.
    std::string placement = "shop_draw";
    CountdownLabel* countdownLabel = nullptr;
    engine::SceneObject* active = nullptr;
    engine::SceneObject* countdownObject = nullptr;

    void Init(SkinService& skinService, IAdService& adService, ILocalClock& clock) {
        _skinService = &skinService;
        _adService = &adService;
        _clock = &clock;
    }

    void Click() override;
    void SkinDrawn(const Skin& skin) override;
    void Refresh() override;
    bool IsRV() const override { return true; }

private:
    IAdService* _adService = nullptr;
    ILocalClock* _clock = nullptr;
};

} // namespace Velmora
