/*
 * Holds the engine's navigation mesh and steps the agents that walk on it. Agents are kept as
 * plain pointers that they add and remove themselves, while the mesh and the crowd simulation live
 * in the impl object. An update runs in three passes: agents whose objects were moved rejoin, the
 * crowd advances, then agents copy the result to their objects. Build and Clear invalidate the
 * crowd indices the agents hold.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/internal/NavMeshImpl.h"
#include "engine/scene/SceneObject.h"

namespace engine {

NavMesh::NavMesh(Engine& engine) : _engine(engine), _impl(std::make_unique<navigation_internal::NavMeshImpl>()) {
    _callback = engine.AddFrameCallback(FramePhase::Update, [this] {
        if (_autoUpdate) UpdateAgents(_engine.GetTime().DeltaTime());
    });
}

NavMesh::~NavMesh() {
    _engine.RemoveFrameCallback(_callback);
    // An agent may outlive the mesh; with a null mesh its OnDisable skips Remove.
    for (NavMeshAgent* a : _agents) {
        a->_mesh = nullptr;
        a->_crowdIndex = -1;
    }
}

bool NavMesh::Build(const NavMeshBuildSettings& settings, const std::vector<Vector3>& vertices,
                    const std::vector<int>& triangles, const std::string& source) {
    // Old indices are dropped first, because Join would otherwise pass them to RemoveAgent on the
    // rebuilt crowd.
    for (NavMeshAgent* a : _agents) a->_crowdIndex = -1;
    _settings = settings;
    ++_generation;
    std::string error;
    bool built = _impl->Build(settings, vertices, triangles, error);
    if (!built) Log::Error("{}: the navigation mesh was not built: {}", source, error);
    // The agents stand where their objects are on the new mesh.
    for (NavMeshAgent* a : _agents) a->Join();
    return built;
}

void NavMesh::Clear() {
    ++_generation;
    for (NavMeshAgent* a : _agents) a->_crowdIndex = -1;
    _impl->Clear();
}

bool NavMesh::IsBuilt() const { return _impl->IsBuilt(); }
std::size_t NavMesh::PolygonCount() const { return static_cast<std::size_t>(_impl->PolygonCount()); }

bool NavMesh::SamplePosition(const Vector3& position, float maxDistance, Vector3& onMesh) const {
    // Written this way round so that NaN is refused along with zero and negative distances.
    if (!(maxDistance > 0)) return false;
    Vector3 found;
    if (!_impl->Sample(position, Vector3(maxDistance), found)) return false;
    // The search takes an extent per axis, so its corners reach too far: with maxDistance 1, a
    // point off by (0.9, 0, 0.9) is 1.27 away and is refused here.
    if (math::Distance(found, position) > maxDistance) return false;
    onMesh = found;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    return _impl->FindPath(from, to, path);
}

void NavMesh::UpdateAgents(float dt) {
    if (!_impl->IsBuilt() || !(dt > 0)) return;
    _updating.assign(_agents.begin(), _agents.end()); // an agent may be disabled by what it moves into
    for (NavMeshAgent* a : _updating) a->BeforeUpdate();
    _impl->Update(dt);
    for (NavMeshAgent* a : _updating) a->AfterUpdate(dt);
}

void NavMesh::Add(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
    agent.Join();
}

void NavMesh::Remove(NavMeshAgent& agent) {
    agent.Leave();
    _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

} // namespace engine
