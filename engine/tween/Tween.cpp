/*
 * Keeps a tween's clock and life cycle, leaving the values to Evaluate. Advance uses up the delay,
 * calls Begin once and passes the new position to MoveTo, which steps through the loop ends in
 * between and lets FinishIfAtEnd complete and perhaps kill the tween. Parts of a sequence ignore
 * the public controls and are moved by NestedGoto instead. Callbacks may pause or kill the tween
 * in the middle of a step, so _killed is tested again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

namespace {
// A frame that crosses more loop ends than this (a tiny loop on a long frame) skips the older ones.
constexpr int MaxLoopCrossings = 64;
} // namespace

// The owner's defaults are copied now; changing them later does not affect existing tweens.
Tween::Tween(TweenEngine& owner, float duration)
    : _owner(&owner), _duration(std::max(0.0f, duration)), _ease(owner.DefaultEase()),
      _autoKill(owner.DefaultAutoKill()) {}

// ---- settings ----

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    _ease = ease == Ease::Default ? _owner->DefaultEase() : ease;
    _amplitude = amplitude;
    _period = period;
    // A curve from an earlier call is dropped unless the ease is Custom. Custom without a curve
    // runs linearly, see EaseValue.
    if (_ease != Ease::Custom) _curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _ease = Ease::Custom;
    _curve = std::make_shared<AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, meaning endless, and 0 becomes 1.
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    _updateType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const EngineObject* target) {
    _target.Reset(target);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tween& Tween::From(bool) {
    return *this;
}

Tween& Tween::OnStart(Callback c) {
    _onStart = std::move(c);
    return *this;
}
Tween& Tween::OnPlay(Callback c) {
    _onPlay = std::move(c);
    return *this;
}
Tween& Tween::OnPause(Callback c) {
    _onPause = std::move(c);
    return *this;
}
Tween& Tween::OnUpdate(Callback c) {
    _onUpdate = std::move(c);
    return *this;
}
Tween& Tween::OnStepComplete(Callback c) {
    _onStepComplete = std::move(c);
    return *this;
}
Tween& Tween::OnComplete(Callback c) {
    _onComplete = std::move(c);
    return *this;
}
Tween& Tween::OnRewind(Callback c) {
    _onRewind = std::move(c);
    return *this;
}
Tween& Tween::OnKill(Callback c) {
    _onKill = std::move(c);
    return *this;
}

// ---- state ----

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return _duration;
    return TotalDuration();
}

float Tween::TotalDuration() const {
    // Tested before the loops, so a tween without length has total 0 even when its loops are
    // endless.
    if (_duration <= 0) return 0;
    if (_loops < 0) return Infinite;
    return _duration * static_cast<float>(_loops);
}

int Tween::CompletedLoops() const {
    if (_duration <= 0) return _complete ? 1 : 0;
    // The small addition makes up for float rounding, so a quotient of 1.9999995 counts as two
    // finished loops.
    int done = static_cast<int>(std::floor(_position / _duration + 1e-6f));
    return _loops < 0 ? done : std::min(done, _loops);
}

float Tween::EaseValue(float t) const {
    if (_ease == Ease::Custom) return _curve ? _curve->Evaluate(t) : t;
    if (_ease == Ease::Linear) return t;
    return Easing::Evaluate(_ease, t, _amplitude, _period);
}

// ---- control ----

void Tween::Play() {
    if (_killed || _parent) return;
    if (!_backwards && _complete) return;
    if (_backwards && _started && _position <= 0) return;
    if (_playing) return;
    _playing = true;
    // Before the start only the flag is set; Begin reports OnPlay once the delay has passed.
    if (_started) Fire(_onPlay);
}

void Tween::Pause() {
    if (_killed || _parent || !_playing) return;
    _playing = false;
    Fire(_onPause);
}

void Tween::TogglePause() {
    if (_playing)
        Pause();
    else
        Play();
}

void Tween::PlayForward() {
    if (_killed || _parent) return;
    _backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    if (_killed || _parent) return;
    // The direction is changed even if there is nothing to play back yet.
    _backwards = true;
    if (!_started || _position <= 0) return;
    if (_playing) return;
    _playing = true;
    Fire(_onPlay);
}

void Tween::Restart(bool includeDelay) {
    if (_killed || _parent) return;
    bool wasPlaying = _playing;
    _backwards = false;
    _complete = false;
    _playing = true;
    // Without includeDelay the delay counts as already spent.
    _delayElapsed = includeDelay ? 0 : _delay;
    if (!_started) {
        // Not started yet: it starts (and reports OnPlay) when its delay has passed.
        if (_delayElapsed >= _delay) {
            // Also reached with includeDelay when the delay is 0. Begin fires OnStart and OnPlay,
            // as _playing is already set.
            Begin();
            if (!_killed) MoveTo(0, false, true);
        }
        return;
    }
    MoveTo(0, false, true);
    if (!wasPlaying && !_killed) Fire(_onPlay);
}

void Tween::Rewind(bool includeDelay) {
    if (_killed || _parent) return;
    _playing = false;
    _backwards = false;
    _complete = false;
    _delayElapsed = includeDelay ? 0 : _delay;
    if (_started) MoveTo(0, false, true);
    if (!_killed) Fire(_onRewind);
}

void Tween::Complete() {
    if (_killed || _parent || IsInfinite()) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    if (_complete) return;
    // Skips what is left of the delay and turns the tween forwards, since the end lies there.
    _delayElapsed = _delay;
    _backwards = false;
    if (!_started) Begin();
    if (_killed) return;
    // Not a jump, so the loop ends on the way are reported: with three loops of 1 s, completing
    // from 0.5 fires OnStepComplete three times and then OnComplete.
    MoveTo(TotalDuration(), true, false);
}

void Tween::Kill(bool complete) {
    if (_killed || _parent) return;
    if (complete) Complete();
    // With auto-kill, Complete has already killed the tween; this test prevents a second OnKill.
    if (_killed) return;
    // Set before the callback, so a Kill called from inside OnKill returns at once.
    _killed = true;
    _playing = false;
    OnKilled();
    Fire(_onKill);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (_killed || _parent) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    _delayElapsed = _delay;
    if (!_started) {
        bool playing = _playing;
        _playing = false; // no OnPlay for the start a Goto makes
        Begin();
        _playing = playing;
    }
    if (_killed) return;
    // Counted without the delay. As a jump without callbacks it reports no update, step or
    // completion, though reaching the end can still auto-kill the tween.
    MoveTo(seconds, false, true);
    if (_killed) return;
    if (andPlay)
        Play();
    else
        _playing = false;
}

// Has no parent test, unlike Kill, because a sequence ends its parts through it.
void Tween::KillSilently() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    OnKilled();
}

// ---- time ----

void Tween::Advance(float dt) {
    if (_killed || !_playing) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    // The delay applies forwards only. What exceeds it goes into the motion: with delay 1, 0.9
    // elapsed and a step of 0.3, the tween moves by 0.2 in this call.
    if (!_backwards && _delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay) return;
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    if (!_started) {
        Begin();
        if (_killed || !_playing) return;
    }
    MoveTo(_position + (_backwards ? -dt : dt), true, false);
    // Played backwards, the tween finishes at position 0 and reports OnRewind instead of
    // OnComplete. _playing is tested because a callback may have paused it.
    if (_backwards && _position <= 0 && _playing && !_killed) {
        _playing = false;
        Fire(_onRewind);
    }
}

void Tween::Begin() {
    // Set first, so a Goto or Restart called from a callback does not begin the tween a second
    // time.
    _started = true;
    Startup();
    Fire(_onStart);
    if (_playing && !_killed) Fire(_onPlay);
}

int Tween::LoopAt(float position) const {
    if (_duration <= 0) return 0;
    int loop = static_cast<int>(std::floor(position / _duration));
    // The very end belongs to the last loop: with three loops of 2 s, position 6 gives 3, cut to
    // index 2.
    if (_loops > 0) loop = std::min(loop, _loops - 1);
    return std::max(loop, 0);
}

float Tween::LocalTime(float position, int loop) const {
    float local = std::clamp(position - static_cast<float>(loop) * _duration, 0.0f, _duration);
    // Odd yoyo loops run backwards: with duration 2, position 2.5 is 0.5 into loop 1 and gives
    // local time 1.5.
    if (_loopType == LoopType::Yoyo && (loop & 1)) local = _duration - local;
    return local;
}

float Tween::LoopEndLocal(int loop) const {
    return _loopType == LoopType::Yoyo && (loop & 1) ? 0 : _duration;
}

float Tween::LoopStartLocal(int loop) const {
    return _loopType == LoopType::Yoyo && (loop & 1) ? _duration : 0;
}

void Tween::MoveTo(float target, bool callbacks, bool jump) {
    const float total = TotalDuration();
    target = std::clamp(target, 0.0f, total);
    const float from = _position;
    const bool forward = target >= from;

    if (_duration <= 0) {
        // No length: the start and the end are the same instant; 1 means "past the end".
        _position = 0;
        // Position and clamped target are both 0 here, so the jump flag decides: a plain move
        // lands at the end, a jump at the start.
        const bool atEnd = forward && !(jump && target <= 0);
        Evaluate(atEnd ? 1.0f : 0.0f, 0, jump, callbacks);
        if (_killed) return;
        if (callbacks) Fire(_onUpdate);
        if (atEnd)
            FinishIfAtEnd(callbacks);
        else
            _complete = false;
        return;
    }

    const int fromLoop = LoopAt(from);
    const int toLoop = LoopAt(target);
    // Loops other than yoyo leap from their end to the next start, so that evaluation is a jump;
    // yoyo loops continue from the same point.
    const bool restarts = _loopType != LoopType::Yoyo;
    if (!jump && toLoop > fromLoop) {
        // Moving from loop 0 to loop 100 starts the walk at loop 36.
        int first = std::max(fromLoop, toLoop - MaxLoopCrossings);
        for (int loop = first; loop < toLoop; ++loop) {
            // Only the loop the move began in continues from the current point; the others are
            // entered by a jump.
            Evaluate(LoopEndLocal(loop), loop, loop != fromLoop, callbacks);
            if (_killed) return;
            if (callbacks) Fire(_onStepComplete);
            if (_killed) return;
            Evaluate(LoopStartLocal(loop + 1), loop + 1, restarts, callbacks);
            if (_killed) return;
        }
    } else if (!jump && toLoop < fromLoop) {
        // The same walk in reverse, evaluating each loop's start and then the previous loop's end.
        // It fires no OnStepComplete.
        int first = std::min(fromLoop, toLoop + MaxLoopCrossings);
        for (int loop = first; loop > toLoop; --loop) {
            Evaluate(LoopStartLocal(loop), loop, loop != fromLoop, callbacks);
            if (_killed) return;
            Evaluate(LoopEndLocal(loop - 1), loop - 1, restarts, callbacks);
            if (_killed) return;
        }
    }
    Evaluate(LocalTime(target, toLoop), toLoop, jump, callbacks);
    if (_killed) return;
    // Stored after the crossings, so callbacks fired on the way still see the old position, while
    // OnUpdate sees the new one.
    _position = target;
    if (callbacks) Fire(_onUpdate);
    if (_killed) return;
    if (target >= total)
        FinishIfAtEnd(callbacks);
    else
        _complete = false;
}

void Tween::FinishIfAtEnd(bool callbacks) {
    if (_complete || IsInfinite()) return;
    _complete = true;
    _playing = false;
    if (callbacks) {
        // Reports the last loop, whose end the walk in MoveTo does not cross.
        Fire(_onStepComplete);
        if (_killed) return;
        Fire(_onComplete);
        if (_killed) return;
    }
    // Parts stay alive so that their sequence can loop or run backwards over them.
    if (_autoKill && !_parent) Kill();
}

void Tween::NestedGoto(float time, bool callbacks) {
    if (_killed) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    // `time` counts from the start of the part's slot, which includes its delay: time 0.3 with
    // delay 0.5 gives -0.2, not reached yet.
    float position = time - _delay;
    if (position < 0) {
        // A part without length stays at position 0, so _complete shows that it has run, and it
        // needs the jump to land at its start.
        if (_started && (_position > 0 || _complete)) MoveTo(0, callbacks, _duration <= 0);
        return;
    }
    if (!_started) {
        // Begin is not used, so a part reports OnStart but no OnPlay, and only when callbacks are
        // wanted.
        _started = true;
        Startup();
        if (callbacks) Fire(_onStart);
        if (_killed) return;
    } else if (position == _position && (_complete || position < TotalDuration())) {
        return;
    }
    MoveTo(position, callbacks, false);
}

void Tween::Fire(const Callback& callback) {
    if (callback) RunGuarded("tween callback", callback);
}

} // namespace engine
