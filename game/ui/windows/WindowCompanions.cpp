/*
 * Lets small behaviours react when a window opens or closes. Each Awake finds the window through
 * FindWindow; OnEnable then subscribes the private Opened and Closed, which forward to the virtual
 * OnWindowOpened and OnWindowClosed that the subclasses fill in. The window must therefore be
 * found before OnEnable runs, otherwise nothing is subscribed. Only events raised while listening
 * count: a window already open when a companion is enabled does not trigger it.
 */
#include "game/ui/windows/WindowCompanions.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UiProblems.h"
#include "game/ui/windows/CanvasGroupExtensions.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void WindowCompanion::FindWindow(const char* behaviour, bool own) {
    // A window once found is kept, so calling this again costs nothing; after a failed search a
    // new call looks again, and reports again if it still finds none.
    if (_window) return;
    _window = own ? GetSceneObject().GetComponent<Window>() : Window::Find(GetSceneObject());
    if (!_window)
        UiProblems::Report(GetSceneObject(), behaviour, "_window",
                           own ? "no Window on the object" : "no Window on the object or above it");
}

void WindowCompanion::OnEnable() {
    // `_listening` keeps the two subscriptions single even when OnEnable runs twice, as
    // TweenAnimateWindow::Init can cause.
    if (!_window || _listening) return;
    _window->Opened().Add(Callback<Window*>(this, &WindowCompanion::Opened));
    _window->Closed().Add(Callback<Window*>(this, &WindowCompanion::Closed));
    _listening = true;
}

void WindowCompanion::OnDisable() {
    if (!_window || !_listening) return;
    // Removal is given a callback built from the same object and method as the one added, so no
    // handle has to be stored.
    _window->Opened().Remove(Callback<Window*>(this, &WindowCompanion::Opened));
    _window->Closed().Remove(Callback<Window*>(this, &WindowCompanion::Closed));
    _listening = false;
}

// ---- ActivateGroupOnWindowOpenClose ----

void ActivateGroupOnWindowOpenClose::Awake() {
    FindWindow("ActivateGroupOnWindowOpenClose", false);
    _group = GetSceneObject().GetComponent<engine::CanvasGroup>();
    if (!_group) {
        UiProblems::Report(GetSceneObject(), "ActivateGroupOnWindowOpenClose", "_group", "no CanvasGroup on the object; one was added");
        _group = &GetSceneObject().AddComponent<engine::CanvasGroup>();
    }
}

void ActivateGroupOnWindowOpenClose::OnWindowOpened() {
    // The newest event wins. With delayOpen 2 and delayClose 0.5, a window closed 1 second after
    // opening stops the pending show, and the group is hidden at 1.5 seconds; without the stop it
    // would reappear at 2.
    if (_pending) StopRoutine(_pending);
    _pending = StartRoutine(SetAfter(delayOpen, true));
}

void ActivateGroupOnWindowOpenClose::OnWindowClosed() {
    if (_pending) StopRoutine(_pending);
    _pending = StartRoutine(SetAfter(delayClose, false));
}

engine::Task<> ActivateGroupOnWindowOpenClose::SetAfter(float delay, bool active) {
    // A delay of 0 or less skips the wait, so the routine goes straight to switching the group.
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    CanvasGroupExtensions::SetActive(*_group, active);
    _pending = 0;
}

// ---- AnimateWindowOpenClose ----

void AnimateWindowOpenClose::Awake() {
    FindWindow("AnimateWindowOpenClose", true);
    _group = GetSceneObject().GetComponent<engine::CanvasGroup>();
    // No group is added here, unlike in ActivateGroupOnWindowOpenClose; both handlers return early
    // without one.
    if (!_group) UiProblems::Report(GetSceneObject(), "AnimateWindowOpenClose", "_group", "no CanvasGroup on the object");
}

void AnimateWindowOpenClose::Prepare(CanvasGroupAnimation* animation, bool& initialized) {
    // The flag belongs to this companion, one per animation, so Initialize runs once for each and
    // later openings reuse what it set up.
    if (!animation || initialized) return;
    animation->Initialize(*_group);
    initialized = true;
}

void AnimateWindowOpenClose::OnWindowOpened() {
    if (!_group) return;
    // Both are prepared on the shown window: a closed one is at opacity 0.
    Prepare(animationOpen.get(), _openInitialized);
    // The closing animation is prepared now because by the time Closed is raised, the window has
    // already hidden its group.
    Prepare(animationClose.get(), _closeInitialized);
    if (animationOpen) animationOpen->Animate(*_group);
}

void AnimateWindowOpenClose::OnWindowClosed() {
    if (!_group) return;
    // Has work to do only if no opening was heard before, for example when this was enabled on a
    // window already open.
    Prepare(animationClose.get(), _closeInitialized);
    if (animationClose) animationClose->Animate(*_group);
}

// ---- EnableAnimationInWindow ----

void EnableAnimationInWindow::Awake() {
    FindWindow("EnableAnimationInWindow", false);
    _animator = GetSceneObject().GetComponent<engine::Animator>();
    if (!_animator) UiProblems::Report(GetSceneObject(), "EnableAnimationInWindow", "_animator", "no Animator on the object");
}

void EnableAnimationInWindow::OnWindowOpened() {
    if (_animator) _animator->SetEnabled(true);
}

void EnableAnimationInWindow::OnWindowClosed() {
    if (_animator) _animator->SetEnabled(false);
}

// ---- ParticleOnWindowOpen ----

void ParticleOnWindowOpen::Awake() {
    FindWindow("ParticleOnWindowOpen", false);
    _particle = GetSceneObject().GetComponent<engine::ParticleSystem>();
    if (!_particle) UiProblems::Report(GetSceneObject(), "ParticleOnWindowOpen", "_particle", "no ParticleSystem on the object");
}

void ParticleOnWindowOpen::OnWindowOpened() {
    if (_particle) _particle->Play();
}

// ---- TweenAnimateWindow ----

void TweenAnimateWindow::Awake() { FindWindow("TweenAnimateWindow", false); }

void TweenAnimateWindow::Init() {
    FindWindow("TweenAnimateWindow", false);
    // The engine's own OnEnable may have come before a window was found and then subscribed
    // nothing, so it is repeated here. If it did subscribe, the repeat returns at once.
    if (IsActiveAndEnabled()) OnEnable();
}

void TweenAnimateWindow::OnWindowOpened() {
    if (!OnOpenTweenId.empty()) engine::TweenEngine::Of(GetEngine()).RestartById(OnOpenTweenId, true);
}

void TweenAnimateWindow::OnWindowClosed() {
    if (!OnClosedTweenId.empty()) engine::TweenEngine::Of(GetEngine()).PlayById(OnClosedTweenId);
}

} // namespace Velmora
