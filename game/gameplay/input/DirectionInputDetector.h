#pragma once
// The floating virtual joystick on the touch area: keeps the unique DirectionInput (a deflection of
// length 0..1) from pointer-down to pointer-up. The centre is where the finger went down and is
// dragged along to stay joystic.dragSize inches behind the finger; full deflection at joystic.size
// inches. Uses the screen's raw density at every event (no floor).

#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiEventHandlers.h"
#include "ecsgen/Contexts.h"
#include "game/gameplay/input/InputConfig.h"

namespace engine {
class Transform;
}

namespace Velmora {


class DirectionInputDetector final : public engine::Behaviour,
                                     public engine::IPointerDownHandler,
                                     public engine::IDragHandler,
                                     public engine::IPointerUpHandler,
                                     public engine::di::Injectable<DirectionInputDetector> {
public:
    void Init(Contexts& contexts, InputConfig& inputConfig);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Moves the centre so that it ends dragSize inches from the finger, when the finger is farther.
    void CheckJosticDrag(const engine::Vector2& direction, float magnitude);

    engine::Vector2 ReferencePosition() const { return _referencePosition; }

private:
    float Density() const;

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    engine::Vector2 _referencePosition{0};
    engine::Transform* _cameraTransform = nullptr;
};

} // namespace Velmora
