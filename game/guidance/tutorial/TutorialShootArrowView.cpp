/*
 * Step events choose the target and start the arrows, and Update then redraws the lines each frame
 * from the current positions of player and target. The listener entity made in Init holds a
 * pointer to this view, so the detach destroys it. A step's removal and a level load share Hide,
 * which stops the tween before it hides the object.
 */
#include "game/guidance/tutorial/TutorialShootArrowView.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velmora {
namespace {

const engine::Vector3 Up1{0, 1, 0};

// Returns false and leaves `out` untouched when the entity, its transform component or the
// instance behind it is missing.
bool PositionOf(GameEntity* entity, engine::Vector3& out) {
    if (!entity || !entity->hasTransform() || !entity->transform()->instance) return false;
    out = entity->transform()->instance->Position();
    return true;
}

} // namespace

void TutorialShootArrowView::Init(Contexts& contexts) {
    _contexts = &contexts;
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyTutorialStepListener(this);
    listener->AddAnyTutorialStepRemovedListener(this);
    listener->AddAnyLevelLoadingListener(this);
    _listenerEntity = listener;
}

void TutorialShootArrowView::OnAnyTutorialStep(MetaEntity*, TutorialStep value) {
    if (value == TutorialStep::SwipeToShoot) {
        arrowTarget = _contexts->game.ballMagnetEntity();
    } else if (value == TutorialStep::SwipeToAttack) {
        GameEntity* enemy = nullptr;
        for (ecs::Entity* e : _contexts->game.GetGroup(GameMatcher::Enemy()).Raw()) {
            enemy = static_cast<GameEntity*>(e);
            break;
        }
        // With no enemy present the event changes nothing: target, tween and visibility stay as
        // they were.
        if (!enemy) return;
        arrowTarget = enemy;
    } else {
        return;
    }
    // The old endless tween has to go first, or two would write the same texture offset.
    KillTween();
    if (swipeArrowsRenderer) {
        engine::Material& material = swipeArrowsRenderer->GetMaterial();
        _arrowTween = engine::tweens::TextureOffset(material, engine::Material::MainTexture, engine::Vector2(-11, 0), 1.5f);
        _arrowTween->SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::InOutExpo);
    }
    GetSceneObject().SetActive(true);
}

void TutorialShootArrowView::Update() {
    GameEntity* target = arrowTarget.Get();
    engine::Vector3 from, to;
    // A target without a scene object, or a missing position at either end, skips the frame, so
    // the lines keep their last points.
    if (!target || !target->hasSceneObject() || !PositionOf(_contexts->game.playerEntity(), from) || !PositionOf(target, to))
        return;
    from += Up1;
    if (target->hasEnemy()) to += Up1;
    for (engine::LineRenderer* line : {lineRenderer, swipeArrowsRenderer}) {
        if (!line) continue;
        // Points 0 and 1 are written below, so the line needs at least two; a longer line keeps
        // its count.
        if (line->PositionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
}

void TutorialShootArrowView::KillTween() {
    if (_arrowTween) _arrowTween->Kill();
    _arrowTween.reset();
}

void TutorialShootArrowView::Hide() {
    KillTween();
    // Undoes whatever offset the loop had reached when it was stopped.
    if (swipeArrowsRenderer) swipeArrowsRenderer->GetMaterial().SetTextureOffset(engine::Material::MainTexture, engine::Vector2(0));
    GetSceneObject().SetActive(false);
}

void TutorialShootArrowView::OnAnyTutorialStepRemoved(MetaEntity*) { Hide(); }

void TutorialShootArrowView::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation&) { Hide(); }

void TutorialShootArrowView::OnDetached() {
    KillTween();
    if (MetaEntity* listener = _listenerEntity) listener->Destroy();
}

} // namespace Velmora
