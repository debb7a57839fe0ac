#pragma once
// One animation on the tween engine's clock: a value tween (Tweener), a punch or shake
// (VibrationTweener) or a Sequence of them. Create tweens through TweenEngine (or the shortcuts of
// Tweens.h); the engine owns running tweens and advances them once per rendered frame. Callers may keep
// the returned shared pointer to control the tween later: every control call on a killed tween is a
// harmless no-op, and a tween whose target object was destroyed is killed silently (no callbacks), so
// completing or killing it afterwards is safe.
//
// Timeline: [delay][loop 0][loop 1]...; Elapsed() counts loops only (not the delay). A tween starts
// (captures its start value, OnStart) when its delay has passed; it completes when the last loop ends
// (OnComplete), and is then killed unless SetAutoKill(false). Playing backwards ends at the start (OnRewind)
// and pauses there. Tweens inside a sequence are driven by it: their own control calls do nothing.
// Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Sequence;
class TweenEngine;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr float Infinite = std::numeric_limits<float>::infinity();

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings; chainable, meant for right after creation ----
    Tween& SetEase(Ease ease, float amplitude = Easing::DefaultOvershoot, float period = 0);
    // A custom ease: progress 0..1 in, eased progress out.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // `loops` counts every play (1: once); -1 loops forever (then Complete does nothing).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    // The object the tween animates; found by TweenEngine's target operations. A destroyed target
    // silently kills the tween.
    Tween& SetTarget(const EngineObject* target);
    // Value tweens: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Value tweens: play from the end value to the current one, which becomes the end (the end value is
    // applied at once when `applyNow`). Does nothing on other tweens.
    virtual Tween& From(bool applyNow = true);

    Tween& OnStart(Callback callback);        // once, when it first starts (after the delay)
    Tween& OnPlay(Callback callback);         // when it starts, and whenever it goes from paused to playing
    Tween& OnPause(Callback callback);        // when Pause() stops it
    Tween& OnUpdate(Callback callback);       // after every move
    Tween& OnStepComplete(Callback callback); // at the end of every loop
    Tween& OnComplete(Callback callback);     // when the last loop ends
    Tween& OnRewind(Callback callback);       // on Rewind(), and when playing backwards reaches the start
    Tween& OnKill(Callback callback);         // when killed (not when killed because its target is gone)

    // ---- control ----
    void Play(); // resumes in the current direction (nothing at the end it heads for)
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards(); // towards the start; pauses there with OnRewind
    // Back to the start value at once and playing forward; the delay is waited again if asked.
    void Restart(bool includeDelay = true);
    // Back to the start value at once, paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end with OnComplete (and the kill unless auto-kill is off). Nothing for infinite loops.
    void Complete();
    void Kill(bool complete = false);
    // Moves to `seconds` of elapsed loop time without step callbacks; keeps playing only if asked.
    void Goto(float seconds, bool andPlay = false);

    // ---- state ----
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_killed; }
    bool IsComplete() const { return _complete; }
    bool IsBackwards() const { return _backwards; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasStarted() const { return _started; }
    bool IsInfinite() const { return _loops < 0; }
    // One loop, or every loop (Infinite for endless loops); seconds, without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _position; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    int CompletedLoops() const;
    UpdateType GetUpdateType() const { return _updateType; }
    const std::string& Id() const { return _id; }
    const EngineObject* Target() const { return _target.Get(); }
    // True when a target was set and has been destroyed since.
    bool TargetGone() const { return _target.IsGone(); }

    // Advances a running top-level tween by `dt` seconds of its clock. Called by the tween engine.
    void Advance(float dt);

protected:
    Tween(TweenEngine& owner, float duration);

    // Captures start values; called once when the tween starts.
    virtual void Startup() {}
    // Applies the state at `localTime` seconds into loop `loop` (already mirrored for yoyo loops).
    // `jump` marks a discontinuity (restart, rewind, the next loop of a restarting loop).
    virtual void Evaluate(float localTime, int loop, bool jump, bool callbacks) = 0;
    virtual void OnKilled() {}

    // Eased progress for t in [0, 1] with this tween's ease.
    float EaseValue(float t) const;
    TweenEngine& Owner() const { return *_owner; }
    bool IsRelative() const { return _relative; }
    void SetDuration(float seconds) { _duration = seconds; }
    float TotalDuration() const;

private:
    friend class Sequence;
    friend class TweenEngine;

    void Begin();
    void MoveTo(float position, bool callbacks, bool jump);
    void NestedGoto(float time, bool callbacks);
    void FinishIfAtEnd(bool callbacks);
    void KillSilently();
    int LoopAt(float position) const;
    float LocalTime(float position, int loop) const;
    float LoopEndLocal(int loop) const;
    float LoopStartLocal(int loop) const;
    void Fire(const Callback& callback);

    TweenEngine* _owner;
    const Sequence* _parent = nullptr;
    float _duration;
    float _delay = 0;
    float _delayElapsed = 0;
    float _position = 0; // elapsed loop time, 0 .. TotalDuration()
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Scaled;
    Ease _ease;
    float _amplitude = Easing::DefaultOvershoot;
    float _period = 0;
    std::shared_ptr<AnimationCurve> _curve;
    bool _autoKill;
    bool _relative = false;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _backwards = false;
    bool _killed = false;
    std::string _id;
    WeakRef<const EngineObject> _target;
    Callback _onStart, _onPlay, _onPause, _onUpdate, _onStepComplete, _onComplete, _onRewind, _onKill;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
