/*
 * Turns every drag event into a fresh input entity, scaling the pixel delta by the density read
 * once in Init, which must therefore run first.
 */
#include "game/gameplay/input/DragInputDetector.h"

#include <algorithm>

#include "ecsgen/Contexts.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"

namespace Velmora {

void DragInputDetector::Init(Contexts& contexts) {
    _contexts = &contexts;
    _dpi = std::max(GetEngine().GetInput().Dpi(), 72.0f);
}

void DragInputDetector::OnDrag(engine::PointerEventData& data) {
    _contexts->input.CreateEntity()->AddDragInput(data.delta / _dpi);
}

} // namespace Velmora
