#pragma once
// One page of the shop: the item views of one rarity (the working ones among its descendants, in
// hierarchy order). Refresh gives the configuration's skins of that rarity to the items in order, with
// their states; it runs whenever the window opens. DrawSkin runs a draw's lottery over the page's
// locked skins (through the page's animator when it has one) and hands the winner to the callback;
// the page then refreshes, so the lottery's highlight never outlives it. At every page change of the
// container the first item's skin is selected. When the window holds a SkinRevealView, the won skin is
// shown there once the lottery ends.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/common/events/BetterEvent.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

class ScrollRectSwipe;
class ShopItemView;
class Skin;
class SkinRevealView;
class UnlockRandomSkinAnimator;
class Window;

class ShopPageView final : public engine::Behaviour, public engine::di::Injectable<ShopPageView> {
public:
    // Authored.
    Rarity rarity = Rarity::Common;

    void Init(SkinService& skinService) { _skinService = &skinService; }

    BetterEvent<const Skin*>& OnElementSelected() { return _elementSelected; }
    UnlockRandomSkinAnimator* SkinAnimator() const { return _randomSkinAnimator; }
    const std::vector<ShopItemView*>& Items() const { return _items; }
    void Refresh();
    // Picks the winner among the locked skins of the rarity, hands it to `grant` at once (the draw is
    // decided and granted at the tap) and runs the lottery, which only reveals it. Nothing when no
    // skin is locked.
    void DrawSkin(std::function<void(const Skin&)> grant);
    void SetState(int index, const Skin& skin);
    void OnPageChanged(int pageIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpened(Window* window);
    SkinRevealView* Reveal();

    SkinService* _skinService = nullptr;
    std::vector<ShopItemView*> _items;
    UnlockRandomSkinAnimator* _randomSkinAnimator = nullptr;
    engine::WeakRef<ScrollRectSwipe> _container;
    engine::WeakRef<Window> _window;
    engine::WeakRef<SkinRevealView> _reveal;
    BetterEvent<const Skin*> _elementSelected;
};

} // namespace Velmora
