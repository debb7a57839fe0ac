/*
 * Shows one skin's token progress and takes it off screen when it does not apply; a new skin and a
 * refresh request both go through the same visibility test before the text or bar is written.
 */
#include "game/ui/shop/ItemTokensView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/skins/Skin.h"
#include "game/meta/skins/SkinService.h"

namespace Velmora {

bool ItemTokensView::IsActive() const {
    return _skin && _skin->rarity == rarity && !_skinService->IsUnlocked(*_skin);
}

void ItemTokensView::SetSkin(const Skin* skin) {
    _skin = skin;
    TryRefresh();
}

void ItemTokensView::TryRefresh() {
    const bool shown = IsActive();
    GetSceneObject().SetActive(shown);
    if (shown) Refresh();
}

void ItemTokensView::Refresh() {
    if (!_skin) return;
    const int stored = _skinService->GetUnlockTokens(*_skin);
    if (label) label->SetText(fmt::format("{}/{}", stored, _skin->unlockTokens));
    // The divisor is at least 1, so a skin needing 0 tokens causes no division by zero; 3 of 12
    // fills a quarter.
    if (progressImage) progressImage->SetFillAmount(static_cast<float>(stored) / static_cast<float>(std::max(1, _skin->unlockTokens)));
}

} // namespace Velmora
