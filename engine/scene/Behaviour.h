#pragma once
// Base of scripted scene behaviours. On top of the Component lifecycle the engine calls:
//   Start        once, before the first Update (or FixedUpdate) after the behaviour is enabled
//   FixedUpdate  at every fixed step          Update / LateUpdate  at every rendered frame
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every awake behaviour
//   OnTriggerEnter / Stay / Exit while the physics world is simulated (both sides of a contact)
// Only behaviours that are active and enabled get Start/Update/FixedUpdate/LateUpdate.
// Routines are tasks owned by the behaviour: they stop when asked, or when it is destroyed.

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {

class Collider;
class TaskScheduler;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // A routine handle; 0 is "none".
    using RoutineId = unsigned;
    RoutineId StartRoutine(Task<> routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    std::size_t RunningRoutineCount() const;

protected:
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

public:
    // Physics callbacks; public so the physics module can deliver them.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class Engine; // the frame loop calls the per-frame methods
    friend class ObjectRegistry;
    struct Routine {
        RoutineId id;
        CancelTokenPtr token;
        Task<> task;
    };
    void PruneFinishedRoutines();

    std::vector<Routine> _routines;
    RoutineId _nextRoutineId = 1;
    bool _started = false;
    // Positions in the registry's behaviour list and its list of pending Starts (-1: in none).
    std::size_t _slot = static_cast<std::size_t>(-1);
    std::size_t _startSlot = static_cast<std::size_t>(-1);
    TaskScheduler* _scheduler = nullptr; // where the routines wait
};

} // namespace engine
