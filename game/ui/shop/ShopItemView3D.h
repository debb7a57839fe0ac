#pragma once
// A shop item whose model stays visible in every state: locked skins are tinted with lockedMaterial
// instead of being hidden, owned ones show their own materials. The state objects show as in the flat
// item (the unlocked, locked, lottery and active objects each in their own state).

#include "game/ui/shop/ShopItemView.h"

namespace Velmora {

class ShopItemView3D final : public ShopItemView {
public:
    void SetState(State state) override;
};

} // namespace Velmora
