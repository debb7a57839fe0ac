/*
 * Shows the keys the player would own if the round were banked now. Init registers a listener for
 * round amounts and paints once; each later round change reads both maps again and repaints. A
 * change of the bank alone does not repaint.
 */
#include "game/meta/resources/KeyRoundIndicator.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/resources/KeyIndicator.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

void KeyRoundIndicator::Init(Contexts& contexts) {
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyRoundResourcesListener(this);
    _listener = listener;
    Refresh();
}

// The map passed in holds only the round part, so Refresh reads both amounts itself.
void KeyRoundIndicator::OnAnyRoundResources(MetaEntity*, const std::map<ResourceType, std::int32_t>&) { Refresh(); }

void KeyRoundIndicator::Refresh() {
    const auto& meta = _contexts->meta;
    int banked = meta.hasStoredResources() ? AmountIn(meta.storedResources()->values, ResourceType::Key) : 0;
    int round = meta.hasRoundResources() ? AmountIn(meta.roundResources()->values, ResourceType::Key) : 0;
    // 2 banked and 1 picked up light the first 3 slots.
    ShowKeySlots(keysOn, keysOff, banked + round);
}

void KeyRoundIndicator::OnDestroy() {
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
