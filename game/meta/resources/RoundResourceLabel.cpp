/*
 * Shows the banked amount plus the current round's amount of one resource, so the number rises as
 * pickups come in. Init keeps the authored text as the format and subscribes to round changes, and
 * each of these leads to Refresh, which rebuilds the total and can play a punch animation. A
 * change of the bank alone does not refresh the label.
 */
#include "game/meta/resources/RoundResourceLabel.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/meta/resources/ResourceType.h"

namespace Velmora {

void RoundResourceLabel::Init(Contexts& contexts) {
    _contexts = &contexts;
    _label = GetSceneObject().GetComponent<engine::Text>();
    // Saved before the first Refresh overwrites the text, since later updates still need the
    // placeholder.
    if (_label) _format = _label->text;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyRoundResourcesListener(this);
    _listener = listener;
    // Before the bank exists the authored text stays until the first round change.
    if (contexts.meta.hasStoredResources()) Refresh();
}

void RoundResourceLabel::OnAnyRoundResources(MetaEntity*, const std::map<ResourceType, std::int32_t>&) { Refresh(); }

void RoundResourceLabel::Refresh() {
    int banked = _contexts->meta.hasStoredResources() ? AmountIn(_contexts->meta.storedResources()->values, resourceType) : 0;
    int round = _contexts->meta.hasRoundResources() ? AmountIn(_contexts->meta.roundResources()->values, resourceType) : 0;
    if (_label) _label->SetText(FormatResourceAmount(_format, richText, AddAmounts(banked, round)));
    if (!punchOnChange) return;
    // The running punch is ended before a new one starts, so quick pickups do not leave two tweens
    // driving the same scale.
    if (_punchTween) _punchTween->Kill(true);
    _punchTween = engine::tweens::PunchScale(GetTransform(), engine::Vector3(0.25f), 0.3f, 10, 1);
}

void RoundResourceLabel::OnDestroy() {
    // The tween works on this object's transform, so it must end before the object goes.
    if (_punchTween) _punchTween->Kill(true);
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
