/*
 * Ties a draw button to whichever page its container shows and carries a paid draw through to the
 * skin service. Window and page events, as well as enabling, all lead to the derived class's
 * Refresh. A derived class starts a draw through PurchaseMade, which goes through the page's
 * DrawSkin to SkinDrawn. _pricePaid has to be set before that call, because SkinDrawn reads it
 * while the draw is being granted.
 */
#include "game/ui/shop/ShopPurchaseButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"
#include "game/ui/UiProblems.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/shop/UnlockRandomSkinAnimator.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

// _awake is set only once the button, window and listeners are in place, so an OnEnable that comes
// earlier does not refresh a half-built object.
void ShopPurchaseButton::Awake() {
    _ownObject = &GetSceneObject();
    _button = GetSceneObject().GetComponentInChildren<engine::Button>(true);
    if (_button) _clickListener = _button->onClick.AddListener([this] { Click(); });
    if (!container) UiProblems::Report(GetSceneObject(), "ShopPurchaseButton", "container", "no page container set");
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Opened().Add(Callback<Window*>(this, &ShopPurchaseButton::OnWindowOpened));
    if (container) container->OnPageChanged().Add(Callback<int>(this, &ShopPurchaseButton::OnPageChanged));
    _awake = true;
    Refresh();
}

void ShopPurchaseButton::OnEnable() {
    if (_awake) Refresh();
}

void ShopPurchaseButton::OnDestroy() {
    if (_button && !_button->IsDestroyed()) _button->onClick.RemoveListener(_clickListener);
    if (Window* window = _window.Get()) window->Opened().Remove(Callback<Window*>(this, &ShopPurchaseButton::OnWindowOpened));
    if (container && !container->IsDestroyed())
        container->OnPageChanged().Remove(Callback<int>(this, &ShopPurchaseButton::OnPageChanged));
}

void ShopPurchaseButton::OnWindowOpened(Window*) { Refresh(); }
void ShopPurchaseButton::OnPageChanged(int) { Refresh(); }

// Looked up anew on each call, so a page change leaves no stale pointer behind. Null without a
// container, a current page or a ShopPageView on it.
ShopPageView* ShopPurchaseButton::Page() const {
    engine::SceneObject* page = container ? container->CurrentPageGO() : nullptr;
    return page ? page->GetComponent<ShopPageView>() : nullptr;
}

Rarity ShopPurchaseButton::GetRarity() const {
    ShopPageView* page = Page();
    return page ? page->rarity : Rarity::Common;
}

bool ShopPurchaseButton::IsDrawing() const {
    ShopPageView* page = Page();
    return page && page->SkinAnimator() && page->SkinAnimator()->IsAnimating();
}

void ShopPurchaseButton::PurchaseMade(bool success) {
    if (!success) return;
    ShopPageView* page = Page();
    if (!page) return;
    page->DrawSkin([this](const Skin& skin) { SkinDrawn(skin); });
}

void ShopPurchaseButton::SkinDrawn(const Skin& skin) {
    _skinService->AddUnlockToken(skin, IsRV());
    // A draw with IsRV() true is reported with -1 instead of a price. CommitDraw comes last so
    // that it covers both the token and the report.
    _skinService->ReportDraw(skin.rarity, IsRV() ? -1 : _pricePaid, skin);
    _skinService->CommitDraw();
    Refresh();
}

} // namespace Velmora
