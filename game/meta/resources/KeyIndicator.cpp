/*
 * Shows the banked key count through pairs of on and off objects. Init registers a listener entity
 * and paints the current amount once, later changes of the bank repaint through the same helper,
 * and OnDestroy removes the listener entity.
 */
#include "game/meta/resources/KeyIndicator.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

void ShowKeySlots(const std::vector<engine::SceneObject*>& on, const std::vector<engine::SceneObject*>& off, int keys) {
    for (std::size_t i = 0; i < on.size(); ++i) {
        // With 3 slots and 2 keys, slots 0 and 1 are lit and slot 2 is off; 5 keys light all
        // three, and a negative count lights none.
        bool lit = static_cast<int>(i) < keys;
        if (on[i]) on[i]->SetActive(lit);
        if (i < off.size() && off[i]) off[i]->SetActive(!lit);
    }
}

void KeyIndicator::Init(Contexts& contexts) {
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyStoredResourcesListener(this);
    _listener = listener;
    int keys = contexts.meta.hasStoredResources() ? AmountIn(contexts.meta.storedResources()->values, ResourceType::Key) : 0;
    ShowKeySlots(keysOn, keysOff, keys);
}

void KeyIndicator::OnAnyStoredResources(MetaEntity*, const std::map<ResourceType, std::int32_t>& values) {
    ShowKeySlots(keysOn, keysOff, AmountIn(values, ResourceType::Key));
}

void KeyIndicator::OnDestroy() {
    // The entity points at this object, so it must not outlive it.
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
