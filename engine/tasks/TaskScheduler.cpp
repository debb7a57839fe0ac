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
} // namespace detail

TaskScheduler::~TaskScheduler() = default;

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

void TaskScheduler::ResumeAll(std::vector<Entry>& queue) {
    // Waits registered while resuming go to the queue again and run at the next such point.
    std::vector<Entry> batch = std::move(queue);
    queue.clear();
    for (auto& e : batch)
        if (Live(e)) e.handle.resume();
}

void TaskScheduler::ResumeFrameWaits() {
    _postedScratch.clear();
    _postedScratch.swap(_posted);
    for (auto& action : _postedScratch) action();
    _postedScratch.clear();

    auto frame = static_cast<double>(_time->FrameCount());
    auto take = [](std::vector<Entry>& from, auto&& ready) {
        std::vector<Entry> due;
        auto split = std::stable_partition(from.begin(), from.end(), [&](const Entry& e) { return !ready(e); });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(from.end()));
        from.erase(split, from.end());
        return due;
    };
    auto nextFrame = take(_nextFrame, [&](const Entry& e) { return e.due < frame; });
    auto scaled = take(_scaled, [&](const Entry& e) { return _time->GameTimeD() + 1e-9 >= e.due; });
    auto realtime = take(_realtime, [&](const Entry& e) { return _time->RealtimeD() + 1e-9 >= e.due; });
    for (auto* batch : {&nextFrame, &scaled, &realtime})
        for (auto& e : *batch)
            if (Live(e)) e.handle.resume();

    // Until-waits: check each condition once per frame.
    std::vector<Entry> pending = std::move(_until);
    _until.clear();
    for (auto& e : pending) {
        if (!Live(e)) continue;
        if (e.until()) e.handle.resume();
        else _until.push_back(std::move(e));
    }
}

void TaskScheduler::ResumeEndOfFrame() { ResumeAll(_endOfFrame); }
void TaskScheduler::ResumeFixedStep() { ResumeAll(_fixed); }

void TaskScheduler::Purge(const CancelTokenPtr& token) {
    for (auto* q : {&_nextFrame, &_endOfFrame, &_fixed, &_scaled, &_realtime, &_until})
        q->erase(std::remove_if(q->begin(), q->end(), [&](const Entry& e) { return e.token == token; }), q->end());
}

std::size_t TaskScheduler::PendingCount() const {
    return _nextFrame.size() + _endOfFrame.size() + _fixed.size() + _scaled.size() + _realtime.size() +
           _until.size();
}

} // namespace engine
