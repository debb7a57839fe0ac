/*
 * Turns the current step into an animated gesture placed in screen pixels. A step event records
 * the step and its start time; Update then asks Direction for the way to swipe and works out both
 * images' places from the player's screen position and the time passed. Nothing is tweened, so a
 * moving camera, player or target is followed frame by frame. Init has to come before Update,
 * which reads the contexts.
 */
#include "game/guidance/tutorial/TutorialSwipeHintView.h"

#include <algorithm>
#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {
namespace {

const engine::Vector3 Up1{0, 1, 0};

bool PositionOf(GameEntity* entity, engine::Vector3& out) {
    if (!entity || !entity->hasTransform() || !entity->transform()->instance) return false;
    out = entity->transform()->instance->Position();
    return true;
}

GameEntity* FirstEnemy(Contexts& contexts) {
    for (ecs::Entity* e : contexts.game.GetGroup(GameMatcher::Enemy()).Raw()) return static_cast<GameEntity*>(e);
    return nullptr;
}

// Places `image`'s element (anchored at the centre of a centred parent) on the world point `at` of the
// canvas (a screen pixel).
void PlaceAt(engine::Image* image, const engine::Vector2& at, float angleDegrees, float alpha) {
    if (!image) return;
    engine::Transform& t = image->GetTransform();
    engine::Transform* parent = t.Parent();
    // Converts to the parent's own units, since the anchored position is not measured in screen
    // pixels.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(engine::Vector3(at, 0)) : engine::Vector3(at, 0);
    if (auto* rect = image->GetSceneObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({local.x, local.y});
    t.SetLocalRotation(engine::math::Euler(0, 0, angleDegrees));
    image->SetAlpha(alpha);
}

} // namespace

void TutorialSwipeHintView::Init(Contexts& contexts) {
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyTutorialStepListener(this);
    listener->AddAnyTutorialStepRemovedListener(this);
    listener->AddAnyLevelLoadingListener(this);
    _listenerEntity = listener;
}

void TutorialSwipeHintView::OnAnyTutorialStep(MetaEntity*, TutorialStep value) {
    if (value != TutorialStep::DragToMove && value != TutorialStep::SwipeToShoot &&
        value != TutorialStep::SwipeToAttack) {
        Hide(); // the capture step has its own ring
        return;
    }
    _step = value;
    // Unscaled time keeps the finger moving while game time is slowed or stopped, and this stamp
    // makes the first slide begin at its start.
    _shownAt = GetEngine().GetTime().UnscaledTime();
    if (scoreHint) scoreHint->SetActive(value != TutorialStep::SwipeToAttack);
    GetSceneObject().SetActive(true);
}

engine::Vector2 TutorialSwipeHintView::Direction(TutorialStep step) const {
    if (step == TutorialStep::DragToMove) return {0, 1}; // dragging up the screen runs forwards
    engine::Camera* camera = engine::Camera::Main(const_cast<TutorialSwipeHintView*>(this)->GetEngine());
    GameEntity* target = step == TutorialStep::SwipeToShoot ? _contexts->game.ballMagnetEntity() : FirstEnemy(*_contexts);
    engine::Vector3 from, to;
    if (!camera || !PositionOf(_contexts->game.playerEntity(), from) || !PositionOf(target, to)) return engine::Vector2(0);
    if (target->hasEnemy()) to += Up1;
    const engine::Vector3 a = camera->WorldToScreenPoint(from + Up1), b = camera->WorldToScreenPoint(to);
    const engine::Vector2 d(b.x - a.x, b.y - a.y);
    const float length = glm::length(d);
    // An offset of (30, 40) pixels has length 50 and gives (0.6, 0.8); ends that nearly coincide
    // on the screen give zero instead of a division by almost nothing.
    return length > 1e-3f ? d / length : engine::Vector2(0);
}

void TutorialSwipeHintView::Update() {
    engine::Camera* camera = engine::Camera::Main(GetEngine());
    engine::Vector3 player;
    const engine::Vector2 direction = Direction(_step);
    // The object stays active with both images at alpha 0, so Update keeps running and the gesture
    // appears as soon as there is a direction. The exact comparison works because Direction
    // returns a literal zero.
    if (!camera || !PositionOf(_contexts->game.playerEntity(), player) || direction == engine::Vector2(0)) {
        PlaceAt(finger, engine::Vector2(0), 0, 0);
        PlaceAt(arrow, engine::Vector2(0), 0, 0);
        return;
    }
    // Canvas units to screen pixels: the canvas is scaled to the screen.
    const float scale = GetTransform().LossyScale().x;
    const engine::Vector3 screen = camera->WorldToScreenPoint(player);
    // The middle of the slide lies startBelow under the player. With the defaults, scale 1 and
    // direction (0, 1), the finger starts 220 + 130 = 350 pixels below and ends 350 - 260 = 90
    // below.
    const engine::Vector2 start = engine::Vector2(screen.x, screen.y) - engine::Vector2(0, startBelow * scale) -
                                  direction * (distance * 0.5f * scale);
    // Climbs from 0 towards 1 and starts over: 1.5 seconds after the start, with period 1.2, the
    // remainder is 0.3 and the phase 0.25.
    const float phase = std::fmod(GetEngine().GetTime().UnscaledTime() - _shownAt, period) / period;
    // Eases out along the way, fades in at the start and out at the end.
    const float travel = 1 - (1 - std::min(phase / 0.75f, 1.0f)) * (1 - std::min(phase / 0.75f, 1.0f));
    // Alpha is full from phase 0.1 to 0.75, where travel reaches 1, so the finger fades out at
    // rest: phase 0.9 gives 0.1 / 0.25 = 0.4.
    const float alpha = std::clamp(std::min(phase / 0.1f, (1 - phase) / 0.25f), 0.0f, 1.0f);
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    // The arrow stays at 1.15 of the distance, just past the finger's end: 299 units against 260.
    PlaceAt(arrow, start + direction * (distance * 1.15f * scale), angle, 0.9f);
    PlaceAt(finger, start + direction * (distance * travel * scale), 0, alpha);
}

void TutorialSwipeHintView::Hide() { GetSceneObject().SetActive(false); }

void TutorialSwipeHintView::OnAnyTutorialStepRemoved(MetaEntity*) { Hide(); }

void TutorialSwipeHintView::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation&) { Hide(); }

void TutorialSwipeHintView::OnDetached() {
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
