#pragma once
// A shop item whose model stays visible in every state: locked skins are tinted with lockedMaterial
// instead of being hidden, owned ones show their own materials.

#include "game/ui/shop/ShopItemView.h"

namespace Velmora {

class ShopItemView3D final : public ShopItemView {
public:
    void SetState(State state) override;
};

} // namespace Velmora
