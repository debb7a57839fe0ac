#pragma once
// The tween engine: an engine module (engine.GetModule<TweenEngine>()) that owns the running tweens
// and advances each once per rendered frame, in the Update phase after the behaviours' Update, by the
// frame's scaled delta time or, for unscaled tweens, its real duration. Tweens made during that update
// (in a callback) advance from the next frame on. Killed tweens are dropped after the update.
//
//   auto& tweens = engine.GetModule<TweenEngine>();
//   tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)->SetEase(Ease::OutQuad);
//
// The shortcuts for transforms, UI and effects are in Tweens.h. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/VibrationTweener.h"

namespace engine {

class TweenEngine final : public EngineModule {
public:
    explicit TweenEngine(Engine& engine);
    ~TweenEngine() override;

    static TweenEngine& Of(Engine& engine) { return engine.GetModule<TweenEngine>(); }
    Engine& GetEngine() const { return *_engine; }

    // ---- creation; every new tween plays at once unless paused right away ----
    template <typename T>
    std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter get, typename Tweener<T>::Setter set, T end,
                                   float duration) {
        auto tween = std::make_shared<Tweener<T>>(*this, std::move(get), std::move(set), end, duration);
        Register(tween);
        return tween;
    }
    std::shared_ptr<VibrationTweener> Punch(VibrationTweener::Getter get, VibrationTweener::Setter set,
                                            const Vector3& punch, float duration, int vibrato = 10,
                                            float elasticity = 1);
    std::shared_ptr<VibrationTweener> Shake(VibrationTweener::Getter get, VibrationTweener::Setter set,
                                            const Vector3& strength, float duration, int vibrato = 10,
                                            float randomness = 90, bool fadeOut = true);
    SequencePtr CreateSequence();
    // A tween that only waits (a timer on the tween clock, or a spacer).
    TweenPtr Interval(float duration);

    // ---- running tweens by target or id (top-level tweens only); each returns how many it touched ----
    int Kill(const EngineObject& target, bool complete = false);
    int Complete(const EngineObject& target);
    int Pause(const EngineObject& target);
    int Play(const EngineObject& target);
    bool IsTweening(const EngineObject& target) const;
    int KillById(std::string_view id, bool complete = false);
    int RestartById(std::string_view id, bool includeDelay = true);
    int PlayById(std::string_view id);
    int PlayForwardById(std::string_view id);
    int PlayBackwardsById(std::string_view id);
    int RewindById(std::string_view id);
    int CompleteById(std::string_view id);
    std::vector<TweenPtr> TweensById(std::string_view id) const;
    std::vector<TweenPtr> TweensOf(const EngineObject& target) const;
    int KillAll(bool complete = false);

    // Top-level tweens alive (playing or paused).
    std::size_t ActiveCount() const;
    std::size_t PlayingCount() const;

    // Ease and auto-kill of tweens made from now on (out-quad and true at start).
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease == Ease::Default ? Ease::OutQuad : ease; }
    bool DefaultAutoKill() const { return _defaultAutoKill; }
    void SetDefaultAutoKill(bool autoKill) { _defaultAutoKill = autoKill; }

    // Advances every top-level tween. The frame callback calls it; benchmarks and tools may call it.
    void Update(float scaledDelta, float unscaledDelta);

private:
    void Register(TweenPtr tween);
    template <typename F> int ForEachMatching(F&& match, const std::function<void(Tween&)>& action);
    void Compact();

    Engine* _engine;
    int _callbackId = 0;
    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _added;
    bool _updating = false;
    Ease _defaultEase = Ease::OutQuad;
    bool _defaultAutoKill = true;
};

} // namespace engine
