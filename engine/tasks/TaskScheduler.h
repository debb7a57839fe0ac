#pragma once
// Parks suspended coroutines until their wait is over and resumes them at the frame-loop point
// that belongs to the wait (see docs/architecture.md, "Per-frame order"):
//   next frame, seconds (scaled or real), until-condition  -> the waits point after Update
//   end of frame                                           -> after LateUpdate
//   next fixed step                                        -> after that step's FixedUpdate
// Also runs plain main-thread callbacks posted from anywhere in the frame, and owns the frames of
// tasks nobody owns (spawned ones): Stop, and the scheduler's end, destroys those still unfinished.

#include <coroutine>
#include <functional>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class Time;

class TaskScheduler {
public:
    struct Entry {
        std::coroutine_handle<> handle;
        CancelTokenPtr token;
        double due = 0;              // timed waits: clock value to reach; next frame: frame number
        std::function<bool()> until; // until-waits
    };

    explicit TaskScheduler(const Time& time);
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    void WaitNextFrame(Entry e);
    void WaitEndOfFrame(Entry e);
    void WaitNextFixedStep(Entry e);
    void WaitScaled(Entry e, double seconds);
    void WaitRealtime(Entry e, double seconds);
    void WaitUntil(Entry e);
    // Runs `action` at the next waits point.
    void Post(std::function<void()> action);

    // Frame-loop points.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    // Forgets every wait of a cancelled token (its frames are destroyed by their owner).
    void Purge(const CancelTokenPtr& token);
    std::size_t PendingCount() const;

    // The engine stops: every wait and posted action is dropped and the frames nobody owns are
    // destroyed (with the tasks they await) without running again. Safe to call more than once.
    void Stop();
    // Spawned or dropped tasks that have not finished yet.
    std::size_t DetachedCount() const { return _detached.Count(); }

private:
    static bool Live(const Entry& e) { return !e.token || !e.token->cancelled; }
    void ResumeAll(std::vector<Entry>& queue, std::vector<Entry>& batch);

    void DropWaits();

    const Time* _time;
    detail::DetachedFrames _detached;
    detail::DetachedFrames* _outerDetached = nullptr; // an engine made before this one, on this thread
    std::vector<Entry> _nextFrame, _endOfFrame, _fixed, _scaled, _realtime, _until;
    std::vector<std::function<void()>> _posted, _postedScratch;
    // Buffers of the resume points, kept so that a warm frame allocates nothing.
    std::vector<Entry> _due, _untilBatch, _endOfFrameBatch, _fixedBatch;
};

} // namespace engine
