#pragma once
// Moves its object over the navigation mesh towards a destination, with the speed, acceleration,
// turning speed and stopping distance authored on its template. The object stays on the mesh's
// surface (plus baseOffset) and turns to face where it walks.
//
// The agent joins the mesh where its object stands when it is enabled (and again when the mesh is
// rebuilt, or when something else moves its object); disabled agents leave the mesh and leave their
// object alone. SetDestination also resumes a stopped agent.

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

class NavMeshAgent final : public Component {
public:
    // Authored (read when the agent joins; call ParametersChanged after changing them at run time).
    float speed = 3.5f;           // units per second
    float angularSpeed = 120;     // degrees per second
    float acceleration = 8;       // units per second squared
    float stoppingDistance = 0;   // stops this far from the destination
    float radius = 0.5f;
    float height = 2;
    float baseOffset = 0;         // object height above the mesh surface
    bool updateRotation = true;

    void ParametersChanged();

    // Sets the destination and plans a path to it. False when the destination is not near the mesh
    // or the agent is not on it (the path status is then PathInvalid).
    bool SetDestination(const Vector3& destination);
    const Vector3& Destination() const { return _destination; }
    bool IsStopped() const { return _stopped; }
    // A stopped agent brakes and stays; it keeps its destination and path.
    void SetStopped(bool stopped);
    // Forgets the destination and the path; the agent brakes to a halt.
    void ResetPath();
    bool HasPath() const { return _hasPath; }
    NavMeshPathStatus PathStatus() const { return _status; }
    // The corners of the path from where the agent stands now to its destination (empty without a path).
    NavMeshPath Path() const;
    float RemainingDistance() const;
    Vector3 Velocity() const;
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }
    // Moves the agent and its object to `position` (put onto the mesh); keeps no path.
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    void Join();
    void Leave();
    void Place();
    void BeforeUpdate();
    void AfterUpdate(float dt);
    NavMesh* _mesh = nullptr;
    int _crowdIndex = -1;
    Vector3 _destination{0};
    Vector3 _placed{0}; // where the agent last put its object
    bool _hasPath = false;
    bool _stopped = false;
    bool _arrived = false;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
