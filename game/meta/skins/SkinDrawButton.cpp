/*
 * Turns a click on a shop button into one skin draw, either paid or after a rewarded video. The
 * choice of winner, the price and the wait all belong to SkinService.
 */
#include "game/meta/skins/SkinDrawButton.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Velmora {

void SkinDrawButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void SkinDrawButton::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

const Skin* SkinDrawButton::Click() {
    if (_skinService->LockedSkinCount(rarity) == 0) return nullptr;
    if (!rewardedVideo) return _skinService->DrawPaid(rarity, resourceType);
    // Checked before the video is shown, so that nobody watches one for a draw the wait would
    // refuse.
    if (!_skinService->IsRVDrawReady(rarity)) return nullptr;
    // The reward may come later than this call (a real ad service): the winner is kept aside.
    auto won = std::make_shared<const Skin*>(nullptr);
    SkinService* skins = _skinService;
    const Rarity r = rarity;
    // The callback captures copies instead of this, so a late reward does not depend on the button
    // still existing.
    _adService->ShowRewarded(adPlacement, [won, skins, r](bool earned) {
        if (earned) *won = skins->DrawRewarded(r);
    });
    // Still null if the reward has not arrived by now, even though the callback may draw a skin
    // later.
    return *won;
}

} // namespace Velmora
