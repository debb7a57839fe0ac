#pragma once
// On a shop draw button (with a Button): each click draws a skin of `rarity` — paid in `resourceType`
// at the rarity's price, or, with `rewardedVideo`, after a rewarded video of `adPlacement` (the
// rarity's video wait permitting). Nothing happens while the rarity has no locked skin.

#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/meta/resources/ResourceType.h"
#include "game/meta/skins/SkinService.h"
#include "game/services/ads/IAdService.h"

namespace Velmora {

class SkinDrawButton final : public engine::Behaviour, public engine::di::Injectable<SkinDrawButton> {
public:
    Rarity rarity = Rarity::Common;
    ResourceType resourceType = ResourceType::Coin;
    bool rewardedVideo = false;
    std::string adPlacement = "skin_draw";

    void Init(SkinService& skinService, IAdService& adService) {
        _skinService = &skinService;
        _adService = &adService;
    }
    // The draw of one click; the skin won, or null.
    const Skin* Click();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SkinService* _skinService = nullptr;
    IAdService* _adService = nullptr;
    int _clickListener = 0;
};

} // namespace Velmora
