/*
 * Keeps shared ownership of the tweens in a main list and advances the playing ones from a frame
 * callback. While an update runs, new tweens wait in a second list and dead ones stay in place, so
 * the main list keeps its size until the compaction at the end. Bulk operations by target or id
 * first collect their matches from both lists and then act on that copy, which lets callbacks
 * create or kill tweens freely. Tweens that belong to a sequence are passed over, and compaction
 * drops them from the main list.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

namespace engine {

namespace {
// A tween that only lets time pass.
class IntervalTween final : public Tween {
public:
    IntervalTween(TweenEngine& owner, float duration) : Tween(owner, duration) {}

protected:
    // Nothing to apply: the base class does the timing, so delay, loops and callbacks work as on
    // other tweens.
    void Evaluate(float, int, bool, bool) override {}
};
} // namespace

// The callback captures `this`, so it must be removed before the engine module goes away; the
// destructor does that with the id kept here.
TweenEngine::TweenEngine(Engine& engine) : _engine(&engine) {
    _callbackId = engine.AddFrameCallback(FramePhase::Update, [this] {
        const Time& time = _engine->GetTime();
        Update(time.DeltaTime(), time.UnscaledDeltaTime());
    });
}

TweenEngine::~TweenEngine() {
    if (_callbackId) _engine->RemoveFrameCallback(_callbackId);
}

// A tween made in a callback during Update lands in `_added` and gets its first Advance in the
// next Update.
void TweenEngine::Register(TweenPtr tween) {
    if (_updating)
        _added.push_back(std::move(tween));
    else
        _tweens.push_back(std::move(tween));
}

std::shared_ptr<VibrationTweener> TweenEngine::Punch(VibrationTweener::Getter get,
                                                     VibrationTweener::Setter set, const Vector3& punch,
                                                     float duration, int vibrato, float elasticity) {
    VibrationTweener::PunchSettings settings{punch, vibrato, elasticity};
    auto tween =
        std::make_shared<VibrationTweener>(*this, std::move(get), std::move(set), duration, settings);
    Register(tween);
    return tween;
}

std::shared_ptr<VibrationTweener> TweenEngine::Shake(VibrationTweener::Getter get,
                                                     VibrationTweener::Setter set, const Vector3& strength,
                                                     float duration, int vibrato, float randomness,
                                                     bool fadeOut) {
    VibrationTweener::ShakeSettings settings{strength, vibrato, randomness, fadeOut};
    auto tween =
        std::make_shared<VibrationTweener>(*this, std::move(get), std::move(set), duration, settings);
    Register(tween);
    return tween;
}

SequencePtr TweenEngine::CreateSequence() {
    auto sequence = std::make_shared<Sequence>(*this);
    Register(sequence);
    return sequence;
}

TweenPtr TweenEngine::Interval(float duration) {
    auto tween = std::make_shared<IntervalTween>(*this, duration);
    Register(tween);
    return tween;
}

// The two deltas are the same frame measured on two clocks. With Update(0.01, 0.02), an Unscaled
// tween moves 0.02 s and a Scaled one 0.01 s.
void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    _updating = true;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        // Paused tweens are skipped but stay owned, so they can be resumed later. A nested tween
        // is advanced by its sequence, and a second Advance here would move it twice.
        if (!tween->IsPlaying() || tween->IsNested()) continue;
        // Keeps the tween alive if a callback drops the last outside reference and kills it.
        TweenPtr keep = _tweens[i];
        tween->Advance(tween->GetUpdateType() == UpdateType::Unscaled ? unscaledDelta : scaledDelta);
    }
    _updating = false;
    Compact();
}

// Erasing shifts the elements, so this must not run while Update walks the list by index. The
// order of the survivors is kept. Tweens from `_added` move over unfiltered: one that was created
// and put into a sequence within the same callback enters `_tweens`, is skipped by Update, and
// goes at the next Compact.
void TweenEngine::Compact() {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(),
                                 [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
                  _tweens.end());
    if (!_added.empty()) {
        for (auto& t : _added)
            _tweens.push_back(std::move(t));
        _added.clear();
    }
}

// Returns the number of matches, not of tweens that changed: if three match and the first one's
// callback kills the second, the result is still 3, and the action on the killed one does nothing.
template <typename F> int TweenEngine::ForEachMatching(F&& match, const std::function<void(Tween&)>& action) {
    // Snapshot: the actions run callbacks that may create or kill tweens.
    std::vector<TweenPtr> hits;
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsActive() && !t->IsNested() && match(*t)) hits.push_back(t);
    for (const TweenPtr& t : hits)
        action(*t);
    // Inside an update the clean-up is left to the end of Update, whose loop still indexes
    // `_tweens`.
    if (!_updating) Compact();
    return static_cast<int>(hits.size());
}

namespace {
// Compares identity, not content. The lambda holds a reference, so it must not outlive the call it
// is made for.
auto ByTarget(const EngineObject& target) {
    return [&target](const Tween& t) { return t.Target() == &target; };
}
// Tweens without an id hold an empty string, so an empty search would hit them all; it is made to
// match nothing. The view is read while matches are collected, before the first action runs.
auto ById(std::string_view id) {
    return [id](const Tween& t) { return !id.empty() && t.Id() == id; };
}
} // namespace

int TweenEngine::Kill(const EngineObject& target, bool complete) {
    return ForEachMatching(ByTarget(target), [complete](Tween& t) { t.Kill(complete); });
}
// Endless tweens are included in the returned count although Complete leaves them as they are.
int TweenEngine::Complete(const EngineObject& target) {
    return ForEachMatching(ByTarget(target), [](Tween& t) { t.Complete(); });
}
int TweenEngine::Pause(const EngineObject& target) {
    return ForEachMatching(ByTarget(target), [](Tween& t) { t.Pause(); });
}
int TweenEngine::Play(const EngineObject& target) {
    return ForEachMatching(ByTarget(target), [](Tween& t) { t.Play(); });
}
// Paused tweens do not count. A tween made in the current update does, because `_added` is
// searched too.
bool TweenEngine::IsTweening(const EngineObject& target) const {
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsPlaying() && !t->IsNested() && t->Target() == &target) return true;
    return false;
}
int TweenEngine::KillById(std::string_view id, bool complete) {
    return ForEachMatching(ById(id), [complete](Tween& t) { t.Kill(complete); });
}
int TweenEngine::RestartById(std::string_view id, bool includeDelay) {
    return ForEachMatching(ById(id), [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int TweenEngine::PlayById(std::string_view id) {
    return ForEachMatching(ById(id), [](Tween& t) { t.Play(); });
}
int TweenEngine::PlayForwardById(std::string_view id) {
    return ForEachMatching(ById(id), [](Tween& t) { t.PlayForward(); });
}
int TweenEngine::PlayBackwardsById(std::string_view id) {
    return ForEachMatching(ById(id), [](Tween& t) { t.PlayBackwards(); });
}
int TweenEngine::RewindById(std::string_view id) {
    return ForEachMatching(ById(id), [](Tween& t) { t.Rewind(); });
}
int TweenEngine::CompleteById(std::string_view id) {
    return ForEachMatching(ById(id), [](Tween& t) { t.Complete(); });
}
int TweenEngine::KillAll(bool complete) {
    return ForEachMatching([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

// The result shares ownership, so its tweens stay valid even if the engine drops them in the
// meantime.
std::vector<TweenPtr> TweenEngine::TweensById(std::string_view id) const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsActive() && !t->IsNested() && !id.empty() && t->Id() == id) out.push_back(t);
    return out;
}

std::vector<TweenPtr> TweenEngine::TweensOf(const EngineObject& target) const {
    std::vector<TweenPtr> out;
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsActive() && !t->IsNested() && t->Target() == &target) out.push_back(t);
    return out;
}

// Killed tweens may remain listed until the next Compact, hence the check instead of adding up the
// list sizes.
std::size_t TweenEngine::ActiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsActive() && !t->IsNested()) ++n;
    return n;
}

std::size_t TweenEngine::PlayingCount() const {
    std::size_t n = 0;
    for (const auto* list : {&_tweens, &_added})
        for (const TweenPtr& t : *list)
            if (t->IsPlaying() && !t->IsNested()) ++n;
    return n;
}

} // namespace engine
