#pragma once
// Parks suspended coroutines until their wait is over and resumes them at the frame-loop point
// that belongs to the wait (see docs/architecture.md, "Per-frame order"):
//   next frame, seconds (scaled or real), until-condition  -> the waits point after Update
//   end of frame                                           -> after LateUpdate
//   next fixed step                                        -> after that step's FixedUpdate
// Also runs plain main-thread callbacks posted from anywhere in the frame.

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

    explicit TaskScheduler(const Time& time) : _time(&time) {}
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

private:
    static bool Live(const Entry& e) { return !e.token || !e.token->cancelled; }
    void ResumeAll(std::vector<Entry>& queue, std::vector<Entry>& batch);

    const Time* _time;
    std::vector<Entry> _nextFrame, _endOfFrame, _fixed, _scaled, _realtime, _until;
    std::vector<std::function<void()>> _posted, _postedScratch;
    // Buffers of the resume points, kept so that a warm frame allocates nothing.
    std::vector<Entry> _due, _untilBatch, _endOfFrameBatch, _fixedBatch;
};

} // namespace engine
