#pragma once
// One DragInput entity per drag notification of the touch area: the movement since the previous
// notification, in inches (density floored at 72).

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiEventHandlers.h"
#include "ecsgen/Contexts.h"

namespace Velmora {


class DragInputDetector final : public engine::Behaviour,
                                public engine::IDragHandler,
                                public engine::di::Injectable<DragInputDetector> {
public:
    void Init(Contexts& contexts);
    void OnDrag(engine::PointerEventData& data) override;

private:
    Contexts* _contexts = nullptr;
    float _dpi = 72;
};

} // namespace Velmora
