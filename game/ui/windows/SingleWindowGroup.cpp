/*
 * Collects the Windows on its direct children in Awake and listens to their Opened events; a child
 * added later does not join the group.
 */
#include "game/ui/windows/SingleWindowGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void SingleWindowGroup::Awake() {
    for (engine::Transform* child : GetTransform().Children()) {
        Window* window = child->GetSceneObject().GetComponent<Window>();
        if (!window) continue;
        _windows.push_back(window);
        window->Opened().Add(Callback<Window*>(this, &SingleWindowGroup::OnOpened));
    }
}

void SingleWindowGroup::OnOpened(Window* opened) {
    // Close returns early on a closed window, so only those that were open raise Closed.
    for (Window* window : _windows)
        if (window != opened) window->Close();
}

} // namespace Velmora
