/*
 * Fills a page's tiles with the skins of its rarity and runs draws on them. Waking gathers the
 * working items and finds the animator, container and window; opening the window refreshes the
 * tiles from the skin config. A draw picks and grants its winner at once, then hands the tiles to
 * the animator, and the refresh and reveal follow when the animation reports back. Without an
 * animator both follow immediately.
 */
#include "game/ui/shop/ShopPageView.h"

#include "engine/scene/SceneObject.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/shop/ShopItemView.h"
#include "game/ui/shop/SkinRevealView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void ShopPageView::Awake() {
    _elementSelected.Add(Callback<const Skin*>([](const Skin*) {}));
    for (ShopItemView* item : GetSceneObject().GetComponentsInChildren<ShopItemView>(true))
        if (item->IsWorking()) _items.push_back(item);
    _randomSkinAnimator = GetSceneObject().GetComponent<UnlockRandomSkinAnimator>();
    _container.Reset(GetSceneObject().GetComponentInParent<ScrollRectSwipe>());
    if (ScrollRectSwipe* container = _container.Get())
        container->OnPageChanged().Add(Callback<int>(this, &ShopPageView::OnPageChanged));
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Opened().Add(Callback<Window*>(this, &ShopPageView::OnWindowOpened));
}

void ShopPageView::OnDestroy() {
    if (ScrollRectSwipe* container = _container.Get())
        container->OnPageChanged().Remove(Callback<int>(this, &ShopPageView::OnPageChanged));
    if (Window* window = _window.Get()) window->Opened().Remove(Callback<Window*>(this, &ShopPageView::OnWindowOpened));
}

void ShopPageView::OnWindowOpened(Window*) { Refresh(); }

void ShopPageView::Refresh() {
    // Counts filled tiles, not skins passed over: on a Common page, skins Common, Epic, Common
    // fill tiles 0 and 1. Spare tiles keep what they had, and skins beyond the last tile are not
    // shown.
    std::size_t next = 0;
    for (const auto& skin : _skinService->GetSkinsConfig().skins) {
        if (next >= _items.size()) break;
        if (!skin || skin->rarity != rarity) continue;
        _items[next]->SetSkin(skin.get());
        SetState(static_cast<int>(next), *skin);
        ++next;
    }
}

void ShopPageView::SetState(int index, const Skin& skin) {
    ShopItemView* item = _items.at(static_cast<std::size_t>(index));
    // Asked first, because a worn skin that is also unlocked would otherwise end up as Unlocked.
    if (_skinService->IsCurrent(skin)) item->SetState(ShopItemView::State::Active);
    else if (!_skinService->IsUnlocked(skin)) item->SetState(ShopItemView::State::Locked);
    else item->SetState(ShopItemView::State::Unlocked);
}

void ShopPageView::DrawSkin(std::function<void(const Skin&)> grant) {
    const Skin* winner = _skinService->PickDrawWinner(rarity);
    if (!winner) return;
    // The lottery runs over the skins locked before the draw; the draw itself is decided and granted
    // now, in the tap's store state, so a quit or a crash during the lottery loses neither the price
    // nor the skin.
    std::vector<const Skin*> candidates = _skinService->GetNotOwnedSkinsWithType(rarity);
    SkinRevealView* reveal = Reveal();
    // Must come before the grant, which may change the worn skin; afterwards GetCurrent could
    // already return the winner.
    if (reveal) reveal->DrawStarted(_skinService->GetCurrent());
    grant(*winner);
    if (!_randomSkinAnimator) {
        Refresh();
        if (reveal) reveal->Reveal(*winner);
        return;
    }
    _randomSkinAnimator->AnimateDraw(_items, std::move(candidates), *winner, [this](const Skin& won) {
        Refresh();
        if (SkinRevealView* shown = Reveal()) shown->Reveal(won);
    });
}

SkinRevealView* ShopPageView::Reveal() {
    // Looked up on first use and again whenever the held reference is empty; without a window the
    // result stays null.
    if (!_reveal.Get())
        if (Window* window = _window.Get()) _reveal.Reset(window->GetSceneObject().GetComponentInChildren<SkinRevealView>(true));
    return _reveal.Get();
}

void ShopPageView::OnPageChanged(int) {
    // Fewer than two items, or a first item with no skin yet, raises no selection.
    if (_items.size() >= 2 && _items.front()->GetSkin()) _elementSelected.Invoke(_items.front()->GetSkin());
}

} // namespace Velmora
