#pragma once
// Small behaviours that follow a window's Opened and Closed events. Each finds its window when it wakes
// (on its own object, or the nearest one above where noted), listens while enabled and stops when
// disabled; without a window it reports the object and does nothing.
//
// ActivateGroupOnWindowOpenClose (window above or own): shows its own group `delayOpen` real seconds
// after the window opens and hides it `delayClose` real seconds after it closes (a part of a screen
// that comes a moment later, e.g. what a level brought).
// AnimateWindowOpenClose (own window): plays `animationOpen` on its own group when the window opens and
// `animationClose` when it closes; an animation left unset snaps (a result screen closes at once, so
// the old result never shows under the new one). Each animation is initialised for the group the first time it is
// played, when the window shows its authored opacity and scale (a window starts closed, at opacity 0).
// EnableAnimationInWindow (above or own): its animator runs only while the window is open.
// ParticleOnWindowOpen (above or own): plays its particle system when the window opens.
// TweenAnimateWindow (above or own, found when injected): restarts the authored tweens of
// `OnOpenTweenId` (delays included) when the window opens and plays those of `OnClosedTweenId` when it
// closes; an empty id does nothing.

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/ui/windows/CanvasGroupAnimation.h"

namespace engine {
class Animator;
class CanvasGroup;
class ParticleSystem;
} // namespace engine

namespace Velmora {

class Window;

// What the companions share: the window they follow and the listening while enabled.
class WindowCompanion : public engine::Behaviour {
public:
    Window* GetWindow() const { return _window; }

protected:
    // `own`: the window must be on the behaviour's own object.
    void FindWindow(const char* behaviour, bool own);
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnWindowOpened() {}
    virtual void OnWindowClosed() {}

private:
    void Opened(Window*) { OnWindowOpened(); }
    void Closed(Window*) { OnWindowClosed(); }

    Window* _window = nullptr;
    bool _listening = false;
};

class ActivateGroupOnWindowOpenClose final : public WindowCompanion {
public:
    // Authored.
    float delayOpen = 0;
    float delayClose = 0;

protected:
    void Awake() override;
    void OnWindowOpened() override;
    void OnWindowClosed() override;

private:
    engine::Task<> SetAfter(float delay, bool active);

    engine::CanvasGroup* _group = nullptr;
    RoutineId _pending = 0;
};

class AnimateWindowOpenClose final : public WindowCompanion {
public:
    // Authored.
    std::shared_ptr<CanvasGroupAnimation> animationOpen;
    std::shared_ptr<CanvasGroupAnimation> animationClose;

protected:
    void Awake() override;
    void OnWindowOpened() override;
    void OnWindowClosed() override;

private:
    void Prepare(CanvasGroupAnimation* animation, bool& initialized);

    engine::CanvasGroup* _group = nullptr;
    bool _openInitialized = false, _closeInitialized = false;
};

class EnableAnimationInWindow final : public WindowCompanion {
protected:
    void Awake() override;
    void OnWindowOpened() override;
    void OnWindowClosed() override;

private:
    engine::Animator* _animator = nullptr;
};

class ParticleOnWindowOpen final : public WindowCompanion {
protected:
    void Awake() override;
    void OnWindowOpened() override;

private:
    engine::ParticleSystem* _particle = nullptr;
};

class TweenAnimateWindow final : public WindowCompanion, public engine::di::Injectable<TweenAnimateWindow> {
public:
    // Authored.
    std::string OnOpenTweenId;
    std::string OnClosedTweenId;

    void Init();

protected:
    void Awake() override;
    void OnWindowOpened() override;
    void OnWindowClosed() override;
};

} // namespace Velmora
