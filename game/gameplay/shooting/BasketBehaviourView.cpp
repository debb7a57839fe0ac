/*
 * Registers the view on a Meta entity of its own and answers score changes with two chained
 * tweens.
 */
#include "game/gameplay/shooting/BasketBehaviourView.h"

#include "ecsgen/Contexts.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace Velmora {

void BasketBehaviourView::Init(Contexts& contexts) {
    // A second Init would add a second listener entity, and the hoop would then wobble twice for
    // one goal.
    if (_listenerEntity.Get()) return;
    MetaEntity* entity = contexts.meta.CreateEntity();
    entity->AddAnyPlayerScoreListener(this);
    _listenerEntity = entity;
}

void BasketBehaviourView::OnDestroy() {
    if (MetaEntity* entity = _listenerEntity.Get()) entity->Destroy();
}

void BasketBehaviourView::OnAnyPlayerScore(MetaEntity*, std::int32_t, std::int32_t) {
    if (!_initialized) {
        _initialized = true;
        return;
    }
    if (!hoopSkinnedRenderer) return;
    auto sequence = engine::TweenEngine::Of(GetEngine()).CreateSequence();
    // Appended tweens run one after the other, so the weight is back at 0 after 0.4 s.
    sequence->Append(engine::tweens::BlendShapeWeight(*hoopSkinnedRenderer, 0, 50, 0.2f));
    sequence->Append(engine::tweens::BlendShapeWeight(*hoopSkinnedRenderer, 0, 0, 0.2f));
}

} // namespace Velmora
