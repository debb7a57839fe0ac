#pragma once
// The engine's clocks. All values are seconds. Written only by the host's frame loop.
// While a fixed step runs, DeltaTime/Time/UnscaledTime report that physics step's values
// (the fixed step and the physics clock), as the game's fixed-step systems expect.

namespace engine {

class Time {
public:
    // Step of the current callback: the frame's scaled duration, or the fixed step inside a fixed step.
    float DeltaTime() const { return static_cast<float>(_inFixedStep ? _fixedDeltaTime : _deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    // Scaled game clock (the physics clock during a fixed step).
    float GameTime() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }
    // Game clock ignoring the time scale (its physics-step value during a fixed step).
    float UnscaledTime() const { return static_cast<float>(_inFixedStep ? _fixedUnscaledTime : _unscaledTime); }
    // Real time since the application started (virtual in the headless host). Same in every callback.
    float RealtimeSinceStartup() const { return static_cast<float>(_realtime); }
    double GameTimeD() const { return _inFixedStep ? _fixedTime : _time; }
    double RealtimeD() const { return _realtime; }
    double UnscaledTimeD() const { return _inFixedStep ? _fixedUnscaledTime : _unscaledTime; }

    float FixedDeltaTime() const { return static_cast<float>(_fixedDeltaTime); }
    void SetFixedDeltaTime(double step) { _fixedDeltaTime = step > 1e-4 ? step : 1e-4; }
    float FixedTime() const { return static_cast<float>(_fixedTime); }

    float TimeScale() const { return static_cast<float>(_timeScale); }
    void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    // Largest scaled time one frame may advance the game by (keeps a long hitch from running
    // dozens of fixed steps).
    float MaximumDeltaTime() const { return static_cast<float>(_maximumDeltaTime); }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }

    long long FrameCount() const { return _frameCount; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    bool InFixedStep() const { return _inFixedStep; }

    // Host side.
    void BeginFrame(double unscaledDelta, double realtime);
    bool NextFixedStepDue() const { return _fixedTime + _fixedDeltaTime <= _time + 1e-9; }
    void BeginFixedStep();
    void EndFixedStep() { _inFixedStep = false; }

private:
    double _deltaTime = 0, _unscaledDeltaTime = 0;
    double _time = 0, _unscaledTime = 0, _realtime = 0;
    double _previousTime = 0, _previousUnscaledTime = 0;
    double _fixedTime = 0, _fixedUnscaledTime = 0, _fixedDeltaTime = 0.02;
    double _timeScale = 1, _maximumDeltaTime = 1.0 / 3.0;
    long long _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

inline void Time::BeginFrame(double unscaledDelta, double realtime) {
    ++_frameCount;
    _previousTime = _time;
    _previousUnscaledTime = _unscaledTime;
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    if (_deltaTime > _maximumDeltaTime) _deltaTime = _maximumDeltaTime;
    _unscaledTime += unscaledDelta;
    _time += _deltaTime;
    _realtime = realtime;
}

inline void Time::BeginFixedStep() {
    _fixedTime += _fixedDeltaTime;
    // The physics step's unscaled clock: where the step falls inside this frame.
    double span = _time - _previousTime;
    double t = span > 0 ? (_fixedTime - _previousTime) / span : 1.0;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    _fixedUnscaledTime = _previousUnscaledTime + t * (_unscaledTime - _previousUnscaledTime);
    _inFixedStep = true;
}

} // namespace engine
