/*
 * Switches the footer buttons to suit the page in view. Start caches the pages' views in child
 * order and subscribes to the container and the window; page changes and window openings then run
 * the same pass over the button records, using the cache and the current locked count.
 */
#include "game/ui/shop/ShopFooter.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/skins/SkinService.h"
#include "game/ui/UiProblems.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/shop/ShopPageView.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void ShopFooter::Start() {
    if (!scrollRect || !scrollRect->content) {
        UiProblems::Report(GetSceneObject(), "ShopFooter", "scrollRect", "no page container with content set");
        return;
    }
    // A child without a ShopPageView still adds a null entry, which keeps cache positions equal to
    // child positions.
    for (const engine::Transform* page : scrollRect->content->GetSceneObject().GetTransform().Children())
        _pageCache.push_back(page->GetSceneObject().GetComponent<ShopPageView>());
    scrollRect->OnPageChanged().Add(Callback<int>(this, &ShopFooter::OnPageChanged));
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Opened().Add(Callback<Window*>(this, &ShopFooter::OnWindowOpened));
    OnPageChanged(scrollRect->CurrentPage());
}

void ShopFooter::OnDestroy() {
    if (scrollRect && !scrollRect->IsDestroyed()) scrollRect->OnPageChanged().Remove(Callback<int>(this, &ShopFooter::OnPageChanged));
    if (Window* window = _window.Get()) window->Opened().Remove(Callback<Window*>(this, &ShopFooter::OnWindowOpened));
}

// The locked count may have dropped since the last page change, so the same page is evaluated
// again.
void ShopFooter::OnWindowOpened(Window*) { OnPageChanged(scrollRect->CurrentPage()); }

void ShopFooter::OnPageChanged(int page) {
    // With no pages the clamp's upper bound would be -1, below its lower bound, which std::clamp
    // does not allow.
    if (_pageCache.empty()) return;
    // A page asked for beyond the pages shows the one the container clamped it to.
    const std::size_t index = static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(_pageCache.size()) - 1));
    const ShopPageView* shown = _pageCache[index];
    for (const SkinButton& record : buttons) {
        if (!record.buttonObject) continue;
        const bool visible = shown && record.rarity == shown->rarity && _skinService->LockedSkinCount(record.rarity) > 0;
        record.buttonObject->SetActive(visible);
    }
}

} // namespace Velmora
