#pragma once
// A tween of one value through a getter/setter pair (see Tween.h for the timeline and controls).
// The start value is read from the getter when the tween starts (after its delay), so a tween made
// now moves from wherever the value stands then; From() reverses the direction instead.
// The setter is called once per advanced frame; it may ignore calls (e.g. a destroyed target).

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <typename T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts the end value once the start is known (shortest-angle rotations use it).
    using EndAdjust = std::function<T(const T& start, const T& end)>;

    // Made by TweenEngine::To; `end` is absolute unless SetRelative().
    Tweener(TweenEngine& owner, Getter get, Setter set, T end, float duration)
        : Tween(owner, duration), _get(std::move(get)), _set(std::move(set)), _endValue(end) {}

    // Plays from the end value to the current value (see Tween::From).
    Tween& From(bool applyNow = true) override {
        if (HasStarted()) return *this;
        T current = _get();
        _start = IsRelative() ? TweenValue<T>::Add(current, _endValue) : _endValue;
        _end = current;
        _fromSet = true;
        if (applyNow) _set(_start);
        return *this;
    }
    // Plays from `from` to the current value.
    Tweener& From(const T& from, bool applyNow = true) {
        if (HasStarted()) return *this;
        T current = _get();
        _start = IsRelative() ? TweenValue<T>::Add(current, from) : from;
        _end = current;
        _fromSet = true;
        if (applyNow) _set(_start);
        return *this;
    }
    Tweener& SetEndAdjust(EndAdjust adjust) {
        _adjust = std::move(adjust);
        return *this;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (!_fromSet) {
            _start = _get();
            _end = IsRelative() ? TweenValue<T>::Add(_start, _endValue) : _endValue;
        }
        if (_adjust) _end = _adjust(_start, _end);
    }

    void Evaluate(float localTime, int loop, bool, bool) override {
        float d = Duration(false);
        float t = d > 0 ? localTime / d : (localTime > 0 ? 1.0f : 0.0f);
        T value = TweenValue<T>::Lerp(_start, _end, EaseValue(t));
        if (loop > 0 && GetLoopType() == LoopType::Incremental)
            value = TweenValue<T>::Offset(value, _start, _end, loop);
        _set(value);
    }

private:
    Getter _get;
    Setter _set;
    EndAdjust _adjust;
    T _endValue;
    T _start{};
    T _end{};
    bool _fromSet = false;
};

} // namespace engine
