/*
 * Switches two footer objects by the banked key count; window opening, enabling and resource
 * changes all lead to Refresh. Refresh uses _resourceService without a check, so Init has to run
 * before the object is first enabled.
 */
#include "game/ui/shop/ChestSectionFooter.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/resources/ResourceService.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void ChestSectionFooter::Init(ResourceService& resourceService, Contexts& contexts) {
    _resourceService = &resourceService;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyStoredResourcesListener(this);
    _listener = listener;
}

void ChestSectionFooter::Awake() {
    _window.Reset(Window::Find(GetSceneObject()));
    if (Window* window = _window.Get()) window->Opened().Add(Callback<Window*>(this, &ChestSectionFooter::OnWindowOpened));
}

void ChestSectionFooter::OnEnable() { Refresh(); }

void ChestSectionFooter::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
    if (Window* window = _window.Get()) window->Opened().Remove(Callback<Window*>(this, &ChestSectionFooter::OnWindowOpened));
}

void ChestSectionFooter::Refresh() {
    const int keys = _resourceService->GetAmount(ResourceType::Key);
    // The two tests are complements: 2 keys show noKeys and hide the button, 3 do the reverse.
    // Change both limits together.
    if (noKeys) noKeys->SetActive(keys < 3);
    if (chestRoomButton) chestRoomButton->SetActive(keys > 2);
}

} // namespace Velmora
