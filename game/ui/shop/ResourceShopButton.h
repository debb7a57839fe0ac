#pragma once
// The draw bought with a resource: shows the draw price of the page's rarity, is interactable only
// when the bank holds it (greyed out otherwise: `disabledColor` on its image), and hides itself once
// that rarity has no locked skin. A tap pays and runs
// the lottery (ignored while one runs).

#include <optional>

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "game/meta/resources/ResourceType.h"
#include "game/ui/shop/ShopPurchaseButton.h"
#include "game/meta/resources/ResourceService.h"

namespace engine {
class Text;
}

namespace Velmora {


class ResourceShopButton final : public ShopPurchaseButton, public engine::di::Injectable<ResourceShopButton> {
public:
    // Authored.
    ResourceType resourceType = ResourceType::Coin;
    engine::Text* priceLabel = nullptr;
    engine::Color disabledColor{0.55f, 0.58f, 0.66f, 1};

    void Init(SkinService& skinService, ResourceService& resourceService) {
        _skinService = &skinService;
        _resourceService = &resourceService;
    }

    void Click() override;
    void Refresh() override;
    bool IsRV() const override { return false; }

private:
    ResourceService* _resourceService = nullptr;
    std::optional<engine::Color> _enabledColor; // the image's authored colour
};

} // namespace Velmora
