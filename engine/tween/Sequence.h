#pragma once
// A timeline of tweens, intervals and callbacks, itself a tween (delay, loops, ease, callbacks,
// controls). Parts are placed when added and must not have started; the sequence then owns and drives
// them (their own controls do nothing). A part's delay counts as part of its span. A part with endless
// loops plays once. Incremental loops of a sequence behave as restarting loops.
//
// Callbacks fire when the playhead crosses their time, in the order they were added for equal times,
// forwards and backwards; a callback at time 0 fires when the sequence starts (and again after a restart).
// Parts start (capture their start values) when the playhead first reaches them. The default ease of a
// sequence is linear.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    // Made by TweenEngine::CreateSequence.
    explicit Sequence(TweenEngine& owner);

    // At the current end of the sequence.
    Sequence& Append(TweenPtr tween);
    // At the same time as the last appended, joined or inserted part.
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float atSeconds, TweenPtr tween);
    // The same for a tween at hand (e.g. the end of a settings chain).
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float atSeconds, Tween& tween) { return Insert(atSeconds, tween.shared_from_this()); }
    // Moves the end of the sequence on by `seconds`.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

    std::size_t PartCount() const { return _items.size(); }

protected:
    void Evaluate(float localTime, int loop, bool jump, bool callbacks) override;
    void OnKilled() override;

private:
    struct Item {
        float start = 0;
        float span = 0;
        TweenPtr tween;
        Callback callback;
    };
    bool Adopt(const TweenPtr& tween);
    void Place(float at, TweenPtr tween);
    void Forward(float from, float to, bool callbacks);
    void Backward(float from, float to, bool callbacks);
    void RewindParts();

    std::vector<Item> _items;
    float _lastStart = 0;
    float _local = -1; // last evaluated time; before the start until the first evaluation
};

using SequencePtr = std::shared_ptr<Sequence>;

} // namespace engine
