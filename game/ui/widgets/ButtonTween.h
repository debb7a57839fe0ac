#pragma once
// The press feel of a button: pressing shrinks `target` (its own transform when unset) to 0.85 over
// 0.1 s, releasing plays that back. One paused tween, made when the object wakes, is reused.

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEventHandlers.h"

namespace Velmora {

class ButtonTween final : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float scale = 0.85f;
    static constexpr float duration = 0.1f;

    // Authored, optional.
    engine::Transform* target = nullptr;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    const engine::TweenPtr& GetTween() const { return _tween; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TweenPtr _tween;
};

} // namespace Velmora
