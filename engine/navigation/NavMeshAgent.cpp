/*
 * Ties a scene object to one agent of the crowd simulation, by an index that is -1 while the agent
 * is off the mesh. Requests such as SetDestination go to the crowd, and after a step the simulated
 * position, raised by baseOffset, is written to the transform. _placed remembers that write, so a
 * transform found elsewhere before the next step means other code moved the object and the agent
 * must rejoin. The destination and its flags are kept here, not just in the crowd, so they survive
 * a rejoin.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/internal/NavMeshImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Closer than this to the destination counts as arrived even with no stopping distance.
constexpr float ArrivalTolerance = 0.05f;
// Something else moved the object if it is this far from where the agent put it.
constexpr float MovedTolerance = 1e-3f;

navigation_internal::AgentParams ParamsOf(const NavMeshAgent& a) {
    return {a.radius, a.height, a.speed, a.acceleration};
}

} // namespace

void NavMeshAgent::OnEnable() {
    _mesh = &GetEngine().GetModule<NavMesh>();
    _mesh->Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (_mesh) _mesh->Remove(*this);
}

void NavMeshAgent::Join() {
    auto& impl = _mesh->Internal();
    if (_crowdIndex >= 0) impl.RemoveAgent(_crowdIndex);
    Vector3 feet = GetTransform().Position() - Vector3(0, baseOffset, 0);
    _crowdIndex = impl.AddAgent(feet, ParamsOf(*this));
    if (_crowdIndex < 0) {
        // Recording the spot keeps BeforeUpdate from trying to join again each frame while the
        // object stands still off the mesh.
        _placed = GetTransform().Position();
        return;
    }
    Place();
    // The crowd agent was just created and has no target, so a walk in progress is requested
    // again. A stopped agent waits for SetStopped(false) to do this.
    if (_hasPath && !_stopped && !_arrived) impl.RequestTarget(_crowdIndex, _destination, stoppingDistance, _status);
}

void NavMeshAgent::Leave() {
    if (_mesh && _crowdIndex >= 0) _mesh->Internal().RemoveAgent(_crowdIndex);
    _crowdIndex = -1;
}

void NavMeshAgent::Place() {
    Vector3 p = _mesh->Internal().AgentPosition(_crowdIndex) + Vector3(0, baseOffset, 0);
    GetTransform().SetPosition(p);
    _placed = p;
}

void NavMeshAgent::BeforeUpdate() {
    if (math::Distance(GetTransform().Position(), _placed) > MovedTolerance) Join();
}

void NavMeshAgent::AfterUpdate(float dt) {
    if (_crowdIndex < 0) return;
    Place();
    if (updateRotation) {
        Vector3 v = Velocity();
        Vector3 flat(v.x, 0, v.z);
        // A zero direction would make LookRotation return the identity and swing a standing agent
        // round to +Z, so slow agents keep their facing.
        if (math::Magnitude(flat) > 0.1f) {
            Transform& t = GetTransform();
            // The turn is limited per step: 120 degrees per second over 0.02 s allows 2.4 degrees.
            t.SetRotation(math::RotateTowards(t.Rotation(), math::LookRotation(flat), angularSpeed * dt));
        }
    }
    if (_hasPath && !_stopped && !_arrived) {
        float left = _mesh->Internal().DistanceToGoal(_crowdIndex);
        // A negative distance does not count as arrival. _hasPath stays set afterwards; _arrived
        // is what stops a later rejoin from requesting the target again.
        if (left >= 0 && left <= ArrivalTolerance) {
            _arrived = true;
            _mesh->Internal().ResetTarget(_crowdIndex); // brakes from here
        }
    }
}

void NavMeshAgent::ParametersChanged() {
    if (_mesh && _crowdIndex >= 0) _mesh->Internal().UpdateAgent(_crowdIndex, ParamsOf(*this));
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    _destination = destination;
    _stopped = false;
    _arrived = false;
    // Cleared before the mesh check, so a call made off the mesh leaves no path for a later Join
    // to take up.
    _hasPath = false;
    _status = NavMeshPathStatus::PathInvalid;
    if (!_mesh || _crowdIndex < 0) return false;
    _hasPath = _mesh->Internal().RequestTarget(_crowdIndex, destination, stoppingDistance, _status);
    return _hasPath;
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (stopped == _stopped) return;
    _stopped = stopped;
    if (!_mesh || _crowdIndex < 0) return;
    if (stopped) _mesh->Internal().ResetTarget(_crowdIndex);
    else if (_hasPath && !_arrived) _mesh->Internal().RequestTarget(_crowdIndex, _destination, stoppingDistance, _status);
}

void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _arrived = false;
    _status = NavMeshPathStatus::PathInvalid;
    if (_mesh && _crowdIndex >= 0) _mesh->Internal().ResetTarget(_crowdIndex);
}

NavMeshPath NavMeshAgent::Path() const {
    NavMeshPath path;
    if (!_hasPath || !_mesh || _crowdIndex < 0) return path;
    // Planned afresh on each call from where the agent stands, so RemainingDistance costs a path
    // search too.
    _mesh->Internal().FindPath(_mesh->Internal().AgentPosition(_crowdIndex), _destination, path);
    return path;
}

float NavMeshAgent::RemainingDistance() const { return _hasPath ? Path().Length() : 0; }

Vector3 NavMeshAgent::Velocity() const {
    return _mesh && _crowdIndex >= 0 ? _mesh->Internal().AgentVelocity(_crowdIndex) : Vector3(0);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Must come before Join, which would otherwise request the old destination from the new
    // position.
    ResetPath();
    GetTransform().SetPosition(position);
    if (_mesh) Join();
    return IsOnNavMesh();
}

} // namespace engine
