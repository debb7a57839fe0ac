#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <cstring>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {
UiRect ParentSpace(const RectTransform& r) {
    RectTransform* parent = r.ParentRect();
    return parent ? parent->Rect() : UiRect{};
}
} // namespace

void RectTransform::OnAttached() { WatchLayout(*this); }
void RectTransform::OnDetached() { UnwatchLayout(); }

namespace {
// The bits of a value: a field counts as changed when its bits do (a zero's sign flipping costs one more
// layout pass, a NaN no longer one in every frame). memcpy, not std::bit_cast: the browser build's
// libc++ 13 has no bit_cast (the copy compiles to the same load).
template <typename To, typename Value> To BitsOf(const Value& value) {
    static_assert(sizeof(To) == sizeof(Value));
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
std::uint64_t Bits(const Vector2& v) { return BitsOf<std::uint64_t>(v); }
} // namespace

bool RectTransform::TakeLayoutChange() {
    // Compared in place and without branches: every frame asks each element, and nearly always nothing changed.
    const Vector3& local = GetTransform().LocalPosition();
    const std::uint64_t differ = (Bits(anchoredPosition) ^ Bits(_seen.anchoredPosition)) |
                                 (Bits(sizeDelta) ^ Bits(_seen.sizeDelta)) | (Bits(anchorMin) ^ Bits(_seen.anchorMin)) |
                                 (Bits(anchorMax) ^ Bits(_seen.anchorMax)) | (Bits(pivot) ^ Bits(_seen.pivot)) |
                                 (Bits(Vector2(local.x, local.y)) ^ Bits(Vector2(_seen.local.x, _seen.local.y))) |
                                 (std::uint64_t{BitsOf<std::uint32_t>(local.z) ^ BitsOf<std::uint32_t>(_seen.local.z)});
    if (differ == 0) return false;
    _seen = Seen{anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, local};
    return true;
}

// Only the direct parent counts: a plain object in between gives null, even if a rectangle lies
// further up.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ComputeRect(const UiRect& parent) const {
    Vector2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    // The pivot is the local origin, so a 200 by 100 rectangle with pivot (0.5, 0) has its min at
    // (-100, 0).
    return {-pivot * size, size};
}

UiRect RectTransform::Rect() const {
    return ComputeRect(ParentSpace(*this));
}

void RectTransform::ApplyWithin(const UiRect& parent) {
    UiRect own = ComputeRect(parent);
    Vector2 anchorPoint = parent.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size;
    Transform& t = GetTransform();
    Vector3 p = t.LocalPosition();
    // Someone moved the transform since (a tween, a drag): that move is a change of the anchored position.
    if (_placed) anchoredPosition += Vector2(p.x, p.y) - _written;
    // If x was written as 50 and is found at 60, anchoredPosition has just grown by 10, so this
    // write keeps the move. On the first placement nothing is added, and the Transform's earlier x
    // and y are overwritten.
    Vector2 local = anchorPoint + anchoredPosition;
    t.SetLocalPosition({local.x, local.y, p.z});
    _written = local;
    _placed = true;
    ApplyChildren(own);
}

void RectTransform::ApplyChildren(const UiRect& own) {
    // A child without a RectTransform ends the walk on its branch; rectangles below it are not
    // placed from here.
    for (Transform* child : GetTransform().Children())
        if (auto* rect = child->GetSceneObject().GetComponent<RectTransform>()) rect->ApplyWithin(own);
}

// Whether nothing the layout pass does reads this element or anything below it: its parent has no
// layout group or size fitter (which read their children), nor has anything in its subtree, and no canvas
// is among them (a canvas is fitted by the pass). Then placing it here is what the next pass would do.
bool RectTransform::PlacedAlone() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent || !ParentRect()) return false;
    auto arranges = [](const SceneObject& o) {
        const auto* group = o.GetComponent<LayoutGroup>();
        const auto* fitter = o.GetComponent<ContentSizeFitter>();
        return (group && group->Enabled()) || (fitter && fitter->Enabled());
    };
    if (arranges(parent->GetSceneObject())) return false;
    auto alone = [&](auto& self, const Transform& t) -> bool {
        const SceneObject& o = t.GetSceneObject();
        if (arranges(o) || o.GetComponent<Canvas>()) return false;
        for (const Transform* child : t.Children())
            if (!self(self, *child)) return false;
        return true;
    };
    return alone(alone, GetTransform());
}

void RectTransform::TakeSubtreeAsSeen(Transform& t) {
    if (auto* rect = t.GetSceneObject().GetComponent<RectTransform>()) rect->TakeLayoutChange();
    for (Transform* child : t.Children()) TakeSubtreeAsSeen(*child);
}

void RectTransform::Apply() {
    const bool alone = PlacedAlone();
    ApplyWithin(ParentSpace(*this));
    if (!alone) {
        LayoutRebuilder::MarkLayoutDirty();
        return;
    }
    // A flying icon moved by its setter every frame needs no pass: what it placed counts as seen.
    TakeSubtreeAsSeen(GetTransform());
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    sizeDelta = size;
    Apply();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(const Vector2& newPivot) {
    pivot = newPivot;
    Apply();
}

void RectTransform::SetSize(int axis, float size) {
    int a = axis == 0 ? 0 : 1;
    UiRect parent = ParentSpace(*this);
    // Takes off what the anchors supply: size 300 with anchors 0 and 1 in a 400 wide parent stores
    // -100.
    sizeDelta[a] = size - (anchorMax[a] - anchorMin[a]) * parent.size[a];
    Apply();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    UiRect r = Rect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.min.x, r.min.y, 0});
    corners[1] = t.TransformPoint({r.min.x, r.min.y + r.size.y, 0});
    corners[2] = t.TransformPoint({r.min.x + r.size.x, r.min.y + r.size.y, 0});
    corners[3] = t.TransformPoint({r.min.x + r.size.x, r.min.y, 0});
}

Vector2 RectTransform::WorldToLocal(const Vector2& world) const {
    const Transform& t = GetTransform();
    // The element's plane through its own origin.
    Vector3 local = t.InverseTransformPoint({world.x, world.y, t.Position().z});
    return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(const Vector2& world) const {
    // Testing in the element's own space takes its rotation and scale into account.
    return Rect().Contains(WorldToLocal(world));
}

Vector2 RectTransform::WorldCenter() const {
    Vector2 c = Rect().Center();
    Vector3 w = GetTransform().TransformPoint({c.x, c.y, 0});
    return {w.x, w.y};
}

} // namespace engine
