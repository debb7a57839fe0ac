/*
 * Turns drags and leftover speed into new anchored positions for the content. Everything is
 * measured in the view's local space: ContentBounds brings the content there, and CalculateOffset
 * gives the correction that puts a planned move back inside the edges, which OnDrag and Step apply
 * or soften. During a drag OnDrag places the content while Step just measures its speed; after the
 * release Step moves it with that speed. OnBeginDrag must come before OnDrag, because it stores
 * the two start points and sets the flag OnDrag checks.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

// Critically damped spring towards `target` (velocity carried between calls).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of zero would make omega infinite.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1, so a long frame cannot blow the spring up.
    // With smoothTime 0.1 and dt 0.05, omega is 20, x is 1 and decay is 1 / 2.715 = 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target: it lands there and stops instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far a drag past the edge moves the content: less and less the farther it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but does not reach it. For a view of 100, a stretch of 100
    // gives k = 1 - 1 / 1.55 and moves the content by about 35.5.
    float k = 1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

} // namespace

RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport : GetSceneObject().GetComponent<RectTransform>();
}

UiRect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->Rect() : UiRect{};
}

UiRect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    if (!content || !view) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Extreme start values, so the first corner replaces both. Taking the min and max of all four
    // gives an upright box even for rotated content.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& c : corners) {
        Vector2 local = view->WorldToLocal({c.x, c.y});
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    UiRect bounds{lo, hi - lo};
    // Content smaller than the view counts as the view's size, grown around the content's pivot.
    UiRect v = view->Rect();
    for (int axis = 0; axis < 2; ++axis) {
        float missing = v.size[axis] - bounds.size[axis];
        if (missing <= 0) continue;
        // With a view of 300, content of 200 and a pivot of 0.5, the box grows by 50 at both ends;
        // with a pivot of 1 all 100 go to the low end.
        bounds.min[axis] -= missing * content->pivot[axis];
        bounds.size[axis] = v.size[axis];
    }
    return bounds;
}

// Returns what must be added to a move of `delta` to close a gap at an edge, zero on an axis
// without one. For a view of 0..100 and content of 0..300, a delta of 20 leaves a gap at the low
// end and gives -20. ContentBounds is at least as large as the view, so both ends cannot have a
// gap at once.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0);
    if (movementType == ScrollMovementType::Unrestricted || !content) return offset;
    UiRect view = ViewBounds();
    UiRect bounds = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float min = bounds.min[a] + delta[a];
        float max = bounds.min[a] + bounds.size[a] + delta[a];
        float minOffset = view.min[a] - min;
        float maxOffset = view.min[a] + view.size[a] - max;
        // The tolerance keeps rounding errors from waking the spring in Step.
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    if (position != content->anchoredPosition) content->SetAnchoredPosition(position);
}

// ---- dragging ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a glide even if no drag follows. Content outside its edges still springs back,
    // as _dragging is not set yet.
    _velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!content || !view || !IsActiveAndEnabled()) return;
    // From the press, not from where the threshold was passed: the content stays under the finger.
    _pointerStart = view->WorldToLocal(data.pressPosition);
    _contentStart = content->anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = ViewRect();
    if (!_dragging || !content || !view || !IsActiveAndEnabled()) return;
    Vector2 pointer = view->WorldToLocal(data.position);
    // Computed from the fixed start points, not from the last position, so rounding and edge
    // corrections do not add up over a drag.
    Vector2 position = _contentStart + (pointer - _pointerStart);
    // Past the edges an elastic view follows the finger less and less.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // Puts the content exactly on the edge, which is all a clamped view needs. The elastic case
    // then gives part of the overshoot back: 100 too far in a view of 100 ends about 35.5 past the
    // edge.
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        UiRect v = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], v.size[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

// ---- movement ----

void ScrollRect::LateUpdate() {
    Step(GetEngine().GetTime().UnscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    // The speed measurement below divides by dt.
    if (!content || dt <= 0) return;
    Vector2 offset = CalculateOffset(Vector2(0));
    if (!_dragging && (offset != Vector2(0) || _velocity != Vector2(0))) {
        Vector2 position = content->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            // Outside the edges the spring replaces the glide but starts from its speed, so the
            // content runs on a little before it returns. This works without inertia too.
            if (movementType == ScrollMovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                _velocity[a] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second, however many steps that
                // took.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(_velocity[a]) < 1) _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition);
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        // Blended into the old speed, a fifth of the way at dt 0.02, so one jerky frame does not
        // decide the throw. Holding still before the release brings the speed down.
        Vector2 measured = (content->anchoredPosition - _previous) / dt;
        _velocity = _velocity + (measured - _velocity) * std::min(1.0f, dt * 10);
    }
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    if (content->anchoredPosition != _previous) onValueChanged.Invoke(NormalizedPosition());
    // Taken after the listeners ran, so a move made by one of them is not reported in the next
    // step.
    _previous = content->anchoredPosition;
}

// ---- normalized position ----

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    UiRect view = ViewBounds();
    UiRect bounds = ContentBounds();
    float hidden = bounds.size[axis] - view.size[axis];
    // With nothing hidden the division below has no meaning; the side to which the content is
    // shifted decides between 0 and 1.
    if (hidden <= 0.001f) return view.min[axis] > bounds.min[axis] + 0.001f ? 1.0f : 0.0f;
    // Not clamped: content pulled past an edge gives a value outside 0..1. For a view of 0..100
    // and content of 300 starting at -50, 50 of the 200 hidden units give 0.25.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

// The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's low edge 50
// before the view's. It bypasses SetContentPosition, so it also moves a disabled axis, and it
// leaves the velocity alone.
void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content) return;
    UiRect view = ViewBounds();
    UiRect bounds = ContentBounds();
    float hidden = bounds.size[axis] - view.size[axis];
    float wantedMin = view.min[axis] - value * hidden;
    Vector2 position = content->anchoredPosition;
    position[axis] += wantedMin - bounds.min[axis];
    content->SetAnchoredPosition(position);
}

} // namespace engine
