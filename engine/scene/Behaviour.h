#pragma once
// Base of scripted scene behaviours. On top of the Component lifecycle the engine calls:
//   Start        once, before the first Update (or FixedUpdate) after the behaviour is enabled
//   FixedUpdate  at every fixed step          Update / LateUpdate  at every rendered frame
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit on every awake behaviour
//   OnTriggerEnter / Stay / Exit while the physics world is simulated (both sides of a contact)
// Only behaviours that are active and enabled get Start/Update/FixedUpdate/LateUpdate.
// Routines are tasks owned by the behaviour: they stop when asked, or when it is destroyed.
// The base versions of the per-frame and trigger methods do nothing but note that the class has none
// of its own, so the frame loop and the physics stop calling them (an override never calls them).

#include <cstddef>
#include <cstdint>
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
    virtual void Update() { _absent |= Absent::Update; }
    virtual void FixedUpdate() { _absent |= Absent::FixedUpdate; }
    virtual void LateUpdate() { _absent |= Absent::LateUpdate; }
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

public:
    // Physics callbacks; public so the physics module can deliver them.
    virtual void OnTriggerEnter(Collider&) { _absent |= Absent::TriggerEnter; }
    virtual void OnTriggerStay(Collider&) { _absent |= Absent::TriggerStay; }
    virtual void OnTriggerExit(Collider&) { _absent |= Absent::TriggerExit; }

    // Methods of the list above that this behaviour's class turned out not to have (its base version ran).
    struct Absent {
        static constexpr std::uint8_t FixedUpdate = 1, Update = 2, LateUpdate = 4;
        static constexpr std::uint8_t TriggerEnter = 8, TriggerStay = 16, TriggerExit = 32;
    };
    bool Lacks(std::uint8_t method) const { return (_absent & method) != 0; }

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
    std::uint8_t _absent = 0; // Absent bits
    // Positions in the registry's behaviour list and its list of pending Starts (-1: in none).
    std::size_t _slot = static_cast<std::size_t>(-1);
    std::size_t _startSlot = static_cast<std::size_t>(-1);
    // Positions in the registry's lists of FixedUpdate, Update and LateUpdate (-1: in none).
    std::size_t _methodSlots[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                   static_cast<std::size_t>(-1)};
    TaskScheduler* _scheduler = nullptr; // where the routines wait
};

} // namespace engine
