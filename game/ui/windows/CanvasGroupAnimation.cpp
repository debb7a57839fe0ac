/*
 * Animates the opacity and scale of canvas groups. The fade builds a new tween on each call, while
 * the bounce builds one sequence per group in Initialize and replays it in Animate. Both first
 * call StopRunning, which recognises their tweens by the two shared ids, so a tween without its id
 * would not be stopped.
 */
#include "game/ui/windows/CanvasGroupAnimation.h"

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora {

void CanvasGroupAnimation::StopRunning(engine::CanvasGroup& group) {
    // The group's tweens target its object (as every component tween does).
    for (const engine::TweenPtr& tween : engine::TweenEngine::Of(group.GetEngine()).TweensOf(group.GetSceneObject())) {
        // A fade is never reused and can be killed. A bounce sequence stays in the cache for the
        // next Restart, so it is only paused; killed, it would be dropped by Animate.
        if (tween->Id() == FadeId) tween->Kill();
        else if (tween->Id() == BounceId) tween->Pause();
    }
}

void CanvasGroupFadeAnimation::Animate(engine::CanvasGroup& group) {
    StopRunning(group);
    float to = 1;
    if (isIn) {
        if (group.alpha > 0) group.alpha = 0;
    } else {
        group.alpha = 1;
        to = 0;
    }
    auto fade = engine::tweens::Fade(group, to, duration);
    fade->SetEase(engine::Ease::Linear).SetUpdate(engine::UpdateType::Unscaled).SetId(FadeId);
}

void CanvasGroupBouncyAnimation::Initialize(engine::CanvasGroup& group) {
    auto& tweens = engine::TweenEngine::Of(group.GetEngine());
    // Initializing a group again replaces its sequence, so the old one is killed before its cache
    // entry is overwritten.
    if (auto it = _tweenCache.find(group.InstanceId()); it != _tweenCache.end()) it->second->Kill();
    engine::Transform& transform = group.GetSceneObject().GetTransform();
    // The values read here become the end of every later replay, so the group must be at its
    // resting opacity and scale. At scale 1 the bounce runs from 0.8 to 1; at opacity 0 the fade
    // would also end at 0.
    const float alpha = group.alpha;
    const engine::Vector3 scale = transform.LocalScale();
    engine::SequencePtr sequence = tweens.CreateSequence();
    auto fade = engine::tweens::Fade(group, alpha, fadeDuration);
    fade->From(0.0f, false);
    fade->SetEase(engine::Ease::Linear);
    auto bounce = engine::tweens::Scale(transform, scale, bounceDuration);
    bounce->From(scale * bounceSize, false);
    bounce->SetEase(engine::Ease::OutElastic);
    sequence->Insert(0, fade).Insert(0, bounce);
    // Auto-kill is off so the sequence survives its own completion, and the target is the group's
    // object so that StopRunning finds it.
    sequence->SetUpdate(engine::UpdateType::Unscaled).SetAutoKill(false).SetId(BounceId).SetTarget(&group.GetSceneObject());
    sequence->Pause();
    _tweenCache[group.InstanceId()] = sequence;
}

bool CanvasGroupBouncyAnimation::IsInitialized(const engine::CanvasGroup& group) const {
    auto it = _tweenCache.find(group.InstanceId());
    return it != _tweenCache.end() && it->second->IsActive();
}

void CanvasGroupBouncyAnimation::Animate(engine::CanvasGroup& group) {
    auto it = _tweenCache.find(group.InstanceId());
    if (it == _tweenCache.end()) return;
    // A dead sequence can't be replayed: its entry is dropped and nothing plays until Initialize
    // runs again.
    if (!it->second->IsActive()) {
        _tweenCache.erase(it);
        return;
    }
    StopRunning(group);
    it->second->Restart();
}

} // namespace Velmora
