/*
 * Picks the page a shop window opens on from what the player can pay for, and reports page
 * changes. Waking maps each rarity to its page's index and subscribes to the window and the
 * container; opening then weighs keys and coins against that map and sets the container's page,
 * while the container's change event leads to the report.
 */
#include "game/ui/shop/SelectShopPage.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/ui/UiEvents.h"
#include "game/ui/UiProblems.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void SelectShopPage::Awake() {
    if (!container || !container->content) {
        UiProblems::Report(GetSceneObject(), "SelectShopPage", "container", "no page container with content set");
        return;
    }
    const auto& pages = container->content->GetSceneObject().GetTransform().Children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        engine::SceneObject& page = pages[i]->GetSceneObject();
        if (!page.ActiveSelf()) continue;
        // The index is the child's place among all children, inactive ones included: with the
        // second of three inactive, the third is stored as 2. emplace keeps the first page when
        // two share a rarity.
        if (ShopPageView* view = page.GetComponent<ShopPageView>()) _pageIndxes.emplace(view->rarity, static_cast<int>(i));
    }
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Opened().Add(Callback<Window*>(this, &SelectShopPage::OnWindowOpened));
    container->OnPageChanged().Add(Callback<int>(this, &SelectShopPage::OnPageChanged));
}

void SelectShopPage::OnDestroy() {
    if (Window* window = _window.Get()) window->Opened().Remove(Callback<Window*>(this, &SelectShopPage::OnWindowOpened));
    // The container may be destroyed before this object, so that is checked before unsubscribing
    // from it.
    if (container && !container->IsDestroyed())
        container->OnPageChanged().Remove(Callback<int>(this, &SelectShopPage::OnPageChanged));
}

int SelectShopPage::ChoosePage() const {
    auto page = [&](Rarity rarity) {
        auto it = _pageIndxes.find(rarity);
        return it == _pageIndxes.end() ? -1 : it->second;
    };
    const int coins = _resourceService->GetAmount(ResourceType::Coin);
    // A rarity without a page falls through to the next test: 3 keys with no Chest page leave the
    // choice to the coins.
    if (_resourceService->GetAmount(ResourceType::Key) > 2 && page(Rarity::Chest) >= 0) return page(Rarity::Chest);
    if (coins >= _skinService->GetSkinCost(Rarity::Common) && page(Rarity::Common) >= 0) return page(Rarity::Common);
    if (coins >= _skinService->GetSkinCost(Rarity::Epic) && page(Rarity::Epic) >= 0) return page(Rarity::Epic);
    return -1;
}

void SelectShopPage::OnWindowOpened(Window*) {
    if (!container) return;
    const int chosen = ChoosePage();
    container->SetCurrentPage(chosen >= 0 ? chosen : container->CurrentPage());
}

void SelectShopPage::OnPageChanged(int) {
    engine::SceneObject* page = container->CurrentPageGO();
    ShopPageView* view = page ? page->GetComponent<ShopPageView>() : nullptr;
    if (view) UiEvents::Of(GetEngine()).ShopPage(view->rarity, container->CurrentPage());
}

} // namespace Velmora
