#pragma once
// Shortcuts that tween engine objects: transforms, the time scale, UI elements and effect models.
// Each makes a playing tween on the object's engine, targets the object (so TweenEngine::Kill(object)
// finds it, and a destroyed object silently ends it) and returns it for further settings.
//
//   tweens::LocalMove(transform, {0, -0.45f, 0}, 0.25f)->SetRelative();
//   tweens::Fade(group, 0, 1)->SetDelay(0.25f).SetEase(Ease::Linear).OnComplete([&] { ... });

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class SkinnedMeshRenderer;
class Transform;

namespace tweens {

using FloatTween = std::shared_ptr<Tweener<float>>;
using Vector2Tween = std::shared_ptr<Tweener<Vector2>>;
using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;
using ColorTween = std::shared_ptr<Tweener<Color>>;
using RotationTween = std::shared_ptr<Tweener<Quaternion>>;
using VibrationTween = std::shared_ptr<VibrationTweener>;

// ---- transforms ----
Vector3Tween Move(Transform& transform, const Vector3& to, float duration);      // world position
Vector3Tween LocalMove(Transform& transform, const Vector3& to, float duration); // local position
Vector3Tween Scale(Transform& transform, const Vector3& to, float duration);     // local scale
Vector3Tween Scale(Transform& transform, float to, float duration);
RotationTween Rotate(Transform& transform, const Quaternion& to, float duration);      // world rotation
RotationTween LocalRotate(Transform& transform, const Quaternion& to, float duration); // local rotation
// Euler angles in degrees (world or local).
Vector3Tween RotateEuler(Transform& transform, const Vector3& to, float duration,
                         RotateMode mode = RotateMode::Fast);
Vector3Tween LocalRotateEuler(Transform& transform, const Vector3& to, float duration,
                              RotateMode mode = RotateMode::Fast);
// Punches and shakes of the local position, local scale or local Euler angles (see VibrationTweener).
VibrationTween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
VibrationTween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1);
VibrationTween PunchRotation(Transform& transform, const Vector3& punchDegrees, float duration,
                             int vibrato = 10, float elasticity = 1);
VibrationTween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
VibrationTween ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
VibrationTween ShakeRotation(Transform& transform, float duration, const Vector3& strengthDegrees,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);

// ---- engine ----
// The engine's time scale; usually SetUpdate(UpdateType::Unscaled) so that it moves while the scale is 0.
FloatTween TimeScale(Engine& engine, float to, float duration);

// ---- UI ----
FloatTween Fade(CanvasGroup& group, float to, float duration); // group opacity
FloatTween Fade(Graphic& graphic, float to, float duration);   // colour alpha
ColorTween ColorTo(Graphic& graphic, const Color& to, float duration);
FloatTween FillAmount(Image& image, float to, float duration);
Vector2Tween AnchorPos(RectTransform& rect, const Vector2& to, float duration); // anchored position
Vector2Tween SizeDelta(RectTransform& rect, const Vector2& to, float duration);

// ---- effects ----
FloatTween BlendShapeWeight(SkinnedMeshRenderer& renderer, int index, float to, float duration);
// Material properties by name, on the running engine (Engine::Current()). The tween targets the material
// (a shared asset unless it is a private copy); the material must be owned by a shared pointer, as assets
// and copies are.
FloatTween MaterialFloat(Material& material, const std::string& property, float to, float duration);
ColorTween MaterialColor(Material& material, const std::string& property, const Color& to, float duration);
Vector2Tween TextureOffset(Material& material, const std::string& property, const Vector2& to,
                           float duration);

} // namespace tweens
} // namespace engine
