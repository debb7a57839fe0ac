#pragma once
// A scroll view: dragging over it moves `content` inside `viewport` (its own rectangle when unset) along
// the enabled axes. Released, the content keeps its velocity, slowing by `decelerationRate` per second
// (with `inertia`), and springs back inside the view over about `elasticity` seconds (Elastic), stops at
// the edges (Clamped) or goes anywhere (Unrestricted). `onValueChanged` reports the normalized position
// (0..1 per axis: 0 left / bottom, 1 right / top) in every frame the content moved. The movement runs in
// LateUpdate on unscaled time. The content is expected to be a direct child of the viewport.
// The drag handlers are virtual so that a paged or nested scroll view can add to them (calling these).

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Authored.
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    UiEvent<Vector2> onValueChanged;

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2(0); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    // One frame of free movement over `dt` seconds (LateUpdate calls it).
    void Step(float dt);

protected:
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void SetContentPosition(Vector2 position);

    Vector2 _velocity{0};
    bool _dragging = false;
    Vector2 _pointerStart{0};
    Vector2 _contentStart{0};
    Vector2 _previous{0}; // content position at the last step (a content placed away from 0 reports once)
};

} // namespace engine
