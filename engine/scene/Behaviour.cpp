#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
// Routines report their own failures: nobody awaits them.
Task<> RunRoutine(Task<> body) {
    try {
        co_await body;
    } catch (...) {
        detail::ReportUnhandledTaskError(std::current_exception());
    }
}
} // namespace

Behaviour::~Behaviour() {
    // Frames of unfinished routines must not outlive the behaviour they point into.
    for (auto& r : _routines) {
        r.token->cancelled = true;
        if (_scheduler) _scheduler->Purge(r.token);
    }
    _routines.clear();
}

Behaviour::RoutineId Behaviour::StartRoutine(Task<> routine) {
    if (!routine.Valid()) return 0;
    PruneFinishedRoutines();
    _scheduler = &GetEngine().Scheduler();
    RoutineId id = _nextRoutineId++;
    auto token = std::make_shared<CancelToken>();
    _routines.push_back({id, token, RunRoutine(std::move(routine))});
    // Start after storing: the routine may stop itself (or all routines) before its first wait.
    for (auto& r : _routines)
        if (r.id == id) {
            Task<>& task = r.task;
            task.Start(token);
            break;
        }
    return id;
}

void Behaviour::StopRoutine(RoutineId id) {
    auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Routine& r) { return r.id == id; });
    if (it == _routines.end()) return;
    it->token->cancelled = true;
    Engine& engine = GetEngine();
    engine.Scheduler().Purge(it->token);
    // The frame may be running right now (a routine stopping itself): free it at the end of the frame.
    engine.Scenes().Objects().FreeAtEndOfFrame(std::move(it->task));
    _routines.erase(it);
}

void Behaviour::StopAllRoutines() {
    while (!_routines.empty()) StopRoutine(_routines.back().id);
}

bool Behaviour::IsRoutineRunning(RoutineId id) const {
    for (auto& r : _routines)
        if (r.id == id) return !r.task.IsDone();
    return false;
}

std::size_t Behaviour::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const Routine& r) { return !r.task.IsDone(); }));
}

void Behaviour::PruneFinishedRoutines() {
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const Routine& r) { return r.task.IsDone(); }),
                    _routines.end());
}

} // namespace engine
