/*
 * Plays a list of tweens and callbacks along one timeline. Adopt takes a tween over and Place
 * gives it a slot, which may lengthen the sequence; both happen before the start. After that the
 * inherited tween clock calls Evaluate, which compares the new local time with _local and walks
 * the items forwards or backwards, moving parts with NestedGoto and firing the callbacks in
 * between.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Sequence::Sequence(TweenEngine& owner) : Tween(owner, 0) {
    // Replaces the owner's default ease taken by the Tween constructor, which would bend the whole
    // timeline on top of each part's own ease.
    SetEase(Ease::Linear);
}

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || !tween->IsActive()) return false;
    if (tween.get() == this || tween->_parent || tween->HasStarted()) {
        Log::Error("a tween that already started or belongs to a sequence cannot be added to another one");
        return false;
    }
    if (HasStarted()) {
        Log::Error("parts cannot be added to a sequence that already started");
        return false;
    }
    // With a parent set, the part's own controls return early. Clearing _playing also makes
    // Advance ignore it, so its time comes from NestedGoto.
    tween->_parent = this;
    tween->_playing = false;
    // An endless part would give its slot, and with it the sequence, no finite end.
    if (tween->IsInfinite()) tween->SetLoops(1, tween->GetLoopType());
    return true;
}

void Sequence::Place(float at, TweenPtr tween) {
    Item item;
    item.start = std::max(0.0f, at);
    // The slot is measured once, so delay, duration and loops must be set before adding. A part
    // with delay 0.5 and two loops of 1 s spans 2.5; placed at 3 it moves the sequence's end to at
    // least 5.5.
    item.span = tween->Delay() + tween->Duration(true);
    item.tween = std::move(tween);
    _lastStart = item.start;
    SetDuration(std::max(Duration(false), item.start + item.span));
    _items.push_back(std::move(item));
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (Adopt(tween)) Place(Duration(false), std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (Adopt(tween)) Place(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, TweenPtr tween) {
    if (Adopt(tween)) Place(atSeconds, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!HasStarted()) SetDuration(Duration(false) + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(Duration(false), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (HasStarted()) return *this;
    Item item;
    item.start = std::max(0.0f, atSeconds);
    item.callback = std::move(callback);
    // Extends the sequence to the callback's time, since the playhead stops at the end and would
    // not reach it. _lastStart stays, so a later Join still lines up with the last tween.
    SetDuration(std::max(Duration(false), item.start));
    _items.push_back(std::move(item));
    return *this;
}

void Sequence::Evaluate(float localTime, int, bool jump, bool callbacks) {
    float d = Duration(false);
    float t = localTime;
    if (d > 0)
        t = std::clamp(EaseValue(localTime / d), 0.0f, 1.0f) * d;
    else
        t = localTime > 0 ? 0.0f : -1.0f; // an empty-length sequence: everything happens at 0

    // A jump replays from before the start: -1 lets callbacks at 0 count as not yet crossed. For a
    // jump to 0 they wait for the next forward move.
    if (jump) {
        RewindParts();
        _local = -1;
        if (t <= 0) return;
    }
    if (t >= _local)
        Forward(_local, t, callbacks);
    else
        Backward(_local, t, callbacks);
    _local = t;
}

void Sequence::Forward(float from, float to, bool callbacks) {
    // Index loop: a callback may add nothing (the sequence started), but may kill the sequence.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (item.tween) {
            if (to < item.start) continue;
            item.tween->NestedGoto(std::min(to - item.start, item.span), callbacks);
        } else if (callbacks && item.start > from && item.start <= to && item.callback) {
            Callback cb = item.callback;
            Fire(cb);
        }
        if (!IsActive()) return;
    }
}

void Sequence::Backward(float from, float to, bool callbacks) {
    // Last item first, so where parts drive the same property the earliest one writes last and its
    // value stands.
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (item.tween) {
            if (from < item.start) continue;
            // Once the playhead is before the slot the time becomes -1, which NestedGoto takes as
            // not reached and rewinds. Start 2 and `to` 1.5 give 0 - 1 = -1, while `to` 2 gives 0.
            item.tween->NestedGoto(
                std::clamp(to - item.start, 0.0f, item.span) - (to < item.start ? 1.0f : 0.0f), callbacks);
        } else if (callbacks && item.start <= from && item.start > to && item.callback) {
            Callback cb = item.callback;
            Fire(cb);
        }
        if (!IsActive()) return;
    }
}

void Sequence::RewindParts() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        Tween* part = _items[i].tween.get();
        // Parts that never started are skipped, as they have nothing to undo. The jump makes a
        // nested sequence rewind its own parts in turn.
        if (part && part->HasStarted() && !part->_killed) part->MoveTo(0, false, true);
    }
}

void Sequence::OnKilled() {
    // Kill refuses a tween with a parent, so the parts are ended by KillSilently, without their
    // OnKill callbacks.
    for (Item& item : _items)
        if (item.tween) item.tween->KillSilently();
}

} // namespace engine
