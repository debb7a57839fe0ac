/*
 * Builds one reusable tween sequence and plays it forwards to cover the screen and backwards to
 * uncover it. Awake prepares the canvas group and material that the sequence drives, so it has to
 * run before a fade can be seen. A load notification starts a routine that calls FadeIn, awaits
 * the load and calls FadeOut. FadeOut and Update share the show timer and the scheduled flag to
 * decide which of them starts the reverse play.
 */
#include "game/ui/loading/TransitionEffectView.h"

#include "ecsgen/Entities.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiProblems.h"

namespace Velmora {

void TransitionEffectView::Awake() {
    if (!image) UiProblems::Report(GetSceneObject(), "TransitionEffectView", "image", "not set; no artwork is driven");
    if (!globalCanvas) {
        UiProblems::Report(GetSceneObject(), "TransitionEffectView", "globalCanvas", "not set; the own group is used");
        globalCanvas = GetSceneObject().GetComponent<engine::CanvasGroup>();
        if (!globalCanvas) globalCanvas = &GetSceneObject().AddComponent<engine::CanvasGroup>();
    }
    if (!globalRectTransform) globalRectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    if (image) {
        // A private copy: the float drives this overlay only.
        _material = engine::Material::CopyOf(image->MaterialForRendering());
        image->SetMaterial(_material);
    } else {
        // A stand-alone material lets BuildSequence and its art tween run without null checks when
        // there is no image.
        _material = std::make_shared<engine::Material>();
    }
    BuildSequence();
}

void TransitionEffectView::BuildSequence() {
    auto& tweens = engine::TweenEngine::Of(GetEngine());
    engine::Transform* shape = globalRectTransform ? &globalRectTransform->GetSceneObject().GetTransform() : nullptr;
    if (shape) {
        shape->SetLocalScale(engine::Vector3(fadeInFromScale));
        shape->SetLocalEulerAngles({0, 0, fadeInFromRotation});
    }
    _rotation = fadeInFromRotation;
    _material->SetFloat(TransitionProperty, 0);
    globalCanvas->alpha = 0;

    engine::WeakRef<engine::SceneObject> owner = &GetSceneObject();
    // The setters and callbacks test this weak reference, so a late tween step does not write to
    // parts of a destroyed object. The art setter needs no test, as it shares ownership of the
    // material.
    auto alive = [owner] { return owner.Get() != nullptr; };
    _sequence = tweens.CreateSequence();
    auto scale = tweens.To<float>(
        [shape] { return shape ? shape->LocalScale().x : 1.0f; },
        [shape, alive](float v) {
            if (shape && alive()) shape->SetLocalScale(engine::Vector3(v));
        },
        1.0f, fadeInShapeAnimDuration);
    scale->SetEase(fadeInScaleEase);
    auto turn = tweens.To<float>(
        [this] { return _rotation; },
        [this, shape, alive](float v) {
            if (!alive()) return;
            _rotation = v;
            if (shape) shape->SetLocalEulerAngles({0, 0, v});
        },
        0.0f, fadeInShapeAnimDuration);
    turn->SetEase(fadeInRotationEase);
    engine::CanvasGroup* group = globalCanvas;
    auto fade = tweens.To<float>([group] { return group->alpha; },
                                 [group, alive](float v) {
                                     if (alive()) group->alpha = v;
                                 },
                                 1.0f, fadeInAlphaDuration);
    fade->SetEase(fadeInArtEase);
    engine::MaterialPtr material = _material;
    auto art = tweens.To<float>([material] { return material->GetFloat(TransitionProperty); },
                                [material](float v) { material->SetFloat(TransitionProperty, v); }, 1.0f,
                                fadeInArtDuration);
    _sequence->Insert(0, scale).Insert(0, turn).Insert(0, fade).Insert(fadeInArtOffset, art);
    _sequence->SetUpdate(engine::UpdateType::Unscaled);
    // The finished sequence has to survive, because FadeOut plays the same one backwards and
    // FadeIn restarts it.
    _sequence->SetAutoKill(false);
    _sequence->SetTarget(&GetSceneObject());
    _sequence->OnPlay([this, alive] {
        if (alive()) SetBlocking(true);
    });
    _sequence->OnComplete([this, alive] {
        if (alive()) SetBlocking(true);
    });
    _sequence->OnRewind([this, alive] {
        if (alive()) SetBlocking(false);
    });
    _sequence->Pause();
    // Comes before Complete, whose completion callback may switch blocking on again for an overlay
    // that starts out shown.
    SetBlocking(false);
    if (disableResetOnStart) _sequence->Complete();
}

void TransitionEffectView::SetBlocking(bool blocking) {
    globalCanvas->blocksRaycasts = blocking;
    globalCanvas->interactable = blocking;
}

void TransitionEffectView::Init(Contexts& contexts) {
    MetaEntity* entity = contexts.meta.CreateEntity();
    entity->AddAnyLevelLoadingListener(this);
    _myEntity = entity;
    FadeOut(); // with the timer at 0 this only schedules a close, taken after the next FadeIn
}

// Starts a fresh show: the timer returns to 0 and a close still pending is dropped, so the minimum
// time counts from here.
void TransitionEffectView::FadeIn() {
    _showTimer = 0;
    _closeScheduled = false;
    _isPlaying = true;
    if (_sequence) _sequence->Restart();
}

// With a minimum of 0.25 s, a load that ends after 0.1 s only sets the flag and Update hides the
// overlay once the timer reaches 0.25. A load that ends after 1 s hides it at once.
void TransitionEffectView::FadeOut() {
    if (_showTimer >= minimumShowTime) {
        _isPlaying = false;
        PlayBackwards();
    } else {
        _closeScheduled = true;
    }
}

void TransitionEffectView::PlayBackwards() {
    if (_sequence) _sequence->PlayBackwards();
}

void TransitionEffectView::Update() {
    // The timer stands still once hiding has begun, until the next FadeIn.
    if (!_isPlaying) return;
    _showTimer += GetEngine().GetTime().DeltaTime();
    if (_closeScheduled && _showTimer >= minimumShowTime) {
        _isPlaying = false;
        PlayBackwards();
        _closeScheduled = false;
    }
}

void TransitionEffectView::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation& task) {
    StartRoutine(ShowWhileLoading(task));
}

engine::Task<> TransitionEffectView::ShowWhileLoading(engine::AsyncOperation task) {
    FadeIn();
    try {
        co_await task;
    } catch (...) {
        // a failed load still takes the overlay away; the flow reports the failure
    }
    FadeOut();
}

void TransitionEffectView::OnDestroy() {
    // Killed first, since the sequence's lambdas hold a raw pointer to this view.
    if (_sequence) _sequence->Kill();
    if (MetaEntity* entity = _myEntity) entity->Destroy();
}

} // namespace Velmora
