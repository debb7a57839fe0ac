#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {
void ReportUnhandledTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("Unhandled error in an asynchronous operation: {}", e.what()));
    } catch (...) {
        Log::Exception("Unhandled error in an asynchronous operation: unknown error");
    }
}
DetachedFrames*& DetachedFrames::Current() {
    thread_local DetachedFrames* current = nullptr;
    return current;
}

void DetachedFrames::DestroyAll() {
    // A frame's end destroys the tasks it was awaiting; still running, they detach onto this list
    // (made current for that) and go next, so a whole waiting chain goes from its top down.
    DetachedFrames*& current = Current();
    DetachedFrames* outer = current;
    current = this;
    while (_first) {
        std::coroutine_handle<> frame = _first->_frame;
        Remove(*_first);
        frame.destroy();
    }
    current = outer;
}
} // namespace detail

TaskScheduler::TaskScheduler(const Time& time) : _time(&time) {
    _outerDetached = detail::DetachedFrames::Current();
    detail::DetachedFrames::Current() = &_detached;
}

TaskScheduler::~TaskScheduler() {
    Stop();
    if (detail::DetachedFrames::Current() == &_detached) detail::DetachedFrames::Current() = _outerDetached;
}

void TaskScheduler::DropWaits() {
    for (auto* q : {&_nextFrame, &_endOfFrame, &_fixed, &_scaled, &_realtime, &_until, &_due, &_untilBatch,
                    &_endOfFrameBatch, &_fixedBatch})
        q->clear();
    _posted.clear();
    _postedScratch.clear();
}

void TaskScheduler::Stop() {
    // No handle may stay parked once its frame is gone; the frames' ends may post or park again.
    DropWaits();
    _detached.DestroyAll();
    DropWaits();
}

void TaskScheduler::WaitNextFrame(Entry e) {
    e.due = static_cast<double>(_time->FrameCount());
    _nextFrame.push_back(std::move(e));
}
void TaskScheduler::WaitEndOfFrame(Entry e) { _endOfFrame.push_back(std::move(e)); }
void TaskScheduler::WaitNextFixedStep(Entry e) { _fixed.push_back(std::move(e)); }
void TaskScheduler::WaitScaled(Entry e, double seconds) {
    e.due = _time->GameTimeD() + seconds;
    _scaled.push_back(std::move(e));
}
void TaskScheduler::WaitRealtime(Entry e, double seconds) {
    e.due = _time->RealtimeD() + seconds;
    _realtime.push_back(std::move(e));
}
void TaskScheduler::WaitUntil(Entry e) { _until.push_back(std::move(e)); }
void TaskScheduler::Post(std::function<void()> action) { _posted.push_back(std::move(action)); }

void TaskScheduler::ResumeAll(std::vector<Entry>& queue, std::vector<Entry>& batch) {
    // Waits registered while resuming go to the queue again and run at the next such point. The two
    // buffers trade places, so both keep their capacity from frame to frame.
    batch.clear();
    batch.swap(queue);
    for (auto& e : batch)
        if (Live(e)) e.handle.resume();
    batch.clear();
}

void TaskScheduler::ResumeFrameWaits() {
    _postedScratch.clear();
    _postedScratch.swap(_posted);
    for (auto& action : _postedScratch) action();
    _postedScratch.clear();

    // The due waits move, in order, to a kept buffer and the rest close up in place (stable_partition
    // would take a temporary buffer); all three kinds are taken before any resumes.
    auto frame = static_cast<double>(_time->FrameCount());
    auto take = [this](std::vector<Entry>& from, auto&& ready) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (ready(from[i])) _due.push_back(std::move(from[i]));
            else if (kept++ != i) from[kept - 1] = std::move(from[i]);
        }
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(kept), from.end());
    };
    _due.clear();
    take(_nextFrame, [&](const Entry& e) { return e.due < frame; });
    take(_scaled, [&](const Entry& e) { return _time->GameTimeD() + 1e-9 >= e.due; });
    take(_realtime, [&](const Entry& e) { return _time->RealtimeD() + 1e-9 >= e.due; });
    for (auto& e : _due)
        if (Live(e)) e.handle.resume();
    _due.clear();

    // Until-waits: check each condition once per frame.
    _untilBatch.clear();
    _untilBatch.swap(_until);
    for (auto& e : _untilBatch) {
        if (!Live(e)) continue;
        if (e.until()) e.handle.resume();
        else _until.push_back(std::move(e));
    }
    _untilBatch.clear();
}

void TaskScheduler::ResumeEndOfFrame() { ResumeAll(_endOfFrame, _endOfFrameBatch); }
void TaskScheduler::ResumeFixedStep() { ResumeAll(_fixed, _fixedBatch); }

void TaskScheduler::Purge(const CancelTokenPtr& token) {
    for (auto* q : {&_nextFrame, &_endOfFrame, &_fixed, &_scaled, &_realtime, &_until})
        q->erase(std::remove_if(q->begin(), q->end(), [&](const Entry& e) { return e.token == token; }), q->end());
}

std::size_t TaskScheduler::PendingCount() const {
    return _nextFrame.size() + _endOfFrame.size() + _fixed.size() + _scaled.size() + _realtime.size() +
           _until.size();
}

} // namespace engine
