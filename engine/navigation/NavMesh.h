#pragma once
// The navigation mesh of an engine (made on first use with engine.GetModule<NavMesh>()) and the
// crowd that moves its agents. Built from walkable triangles, usually by a NavMeshSurface when its
// level loads; rebuilding or clearing it puts every agent back on the new mesh (or off it).
//
// Agents move every rendered frame (Update phase, by the frame's DeltaTime) unless automatic updates
// are switched off; tests and benchmarks may call UpdateAgents themselves. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;
namespace navigation_internal {
class NavMeshImpl;
}

class NavMesh final : public EngineModule {
public:
    explicit NavMesh(Engine& engine);
    ~NavMesh() override;

    // Builds the mesh from world-space triangles (three indices per triangle; walkable faces wound so
    // that their normal points up, +Y). Returns false and logs what went wrong (naming `source`,
    // the object or file the geometry came from) when nothing walkable came out.
    bool Build(const NavMeshBuildSettings& settings, const std::vector<Vector3>& vertices,
               const std::vector<int>& triangles, const std::string& source = "navigation mesh");
    void Clear();
    bool IsBuilt() const;
    const NavMeshBuildSettings& Settings() const { return _settings; }
    std::size_t PolygonCount() const;
    // Bumped by every Build and Clear; a builder knows whether the mesh is still its own.
    unsigned Generation() const { return _generation; }

    // The nearest point of the mesh within maxDistance of `position`.
    bool SamplePosition(const Vector3& position, float maxDistance, Vector3& onMesh) const;
    // A path from `from` to `to` (both are first moved onto the mesh). False when invalid.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    // Moves every enabled agent by dt seconds.
    void UpdateAgents(float dt);
    void SetAutoUpdate(bool automatic) { _autoUpdate = automatic; }
    std::size_t AgentCount() const { return _agents.size(); }

    // Internal: agents join while enabled.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    navigation_internal::NavMeshImpl& Internal() { return *_impl; }

private:
    Engine& _engine;
    NavMeshBuildSettings _settings;
    std::unique_ptr<navigation_internal::NavMeshImpl> _impl;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshAgent*> _updating; // the copy an update walks, kept between frames
    int _callback = 0;
    unsigned _generation = 0;
    bool _autoUpdate = true;
};

} // namespace engine
