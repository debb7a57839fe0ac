/*
 * Grants a resource in return for a rewarded video. Awake subscribes Click and keeps the
 * listener's number, which OnDestroy needs to remove it. Click only requests the video; the grant
 * waits for the callback.
 */
#include "game/ui/widgets/RewardedPresentButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/meta/resources/ResourceService.h"
#include "game/services/ads/IAdService.h"

namespace Velmora {

void RewardedPresentButton::Awake() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>())
        _clickListener = button->onClick.AddListener([this] { Click(); });
}

void RewardedPresentButton::OnDestroy() {
    if (auto* button = GetSceneObject().GetComponent<engine::Button>()) button->onClick.RemoveListener(_clickListener);
}

void RewardedPresentButton::Click() {
    // The callback captures copies instead of this, so it doesn't depend on the button still
    // existing, and the reward is the one authored at the time of the tap.
    ResourceService* resources = _resourceService;
    const ResourceType type = resourceType;
    const int given = amount;
    engine::SceneObject* offer = panel;
    _adService->ShowRewarded(placement, [resources, type, given, offer](bool earned) {
        if (!earned) return;
        resources->Add(type, given);
        if (offer) offer->SetActive(false);
    });
}

} // namespace Velmora
