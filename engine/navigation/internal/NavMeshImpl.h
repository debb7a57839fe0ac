#pragma once
// The Recast/Detour side of the navigation mesh: building, queries and the crowd of agents.
// Included only by engine/navigation/*.cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine::navigation_internal {

struct AgentParams {
    float radius, height, speed, acceleration;
};

// One Detour tile's bytes while a build owns them; freed unless handed to a mesh.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    TileData() = default;
    TileData(const TileData&) = delete;
    TileData& operator=(const TileData&) = delete;
    ~TileData();
};

class NavMeshImpl {
public:
    NavMeshImpl();
    ~NavMeshImpl();
    NavMeshImpl(const NavMeshImpl&) = delete;
    NavMeshImpl& operator=(const NavMeshImpl&) = delete;

    // Replaces the mesh (agents must be re-added by the caller). Empty `error` on success.
    bool Build(const NavMeshBuildSettings& s, const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
               std::string& error);
    void Clear();
    bool IsBuilt() const { return _query != nullptr; }
    int PolygonCount() const { return _polygons; }

    bool Sample(const Vector3& position, const Vector3& halfExtents, Vector3& onMesh) const;
    bool FindPath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

    // Crowd agents; -1 when the position is not near the mesh.
    int AddAgent(const Vector3& position, const AgentParams& params);
    void RemoveAgent(int index);
    void UpdateAgent(int index, const AgentParams& params);
    // Plans towards `destination`, stopping `stopShort` before it along the path (the crowd then brakes
    // to a halt there). False (status invalid) when the destination is not near the mesh.
    bool RequestTarget(int index, const Vector3& destination, float stopShort, NavMeshPathStatus& status);
    void ResetTarget(int index);
    Vector3 AgentPosition(int index) const;
    Vector3 AgentVelocity(int index) const;
    // Distance left along the agent's next corners when its destination is among them, else -1.
    float DistanceToGoal(int index) const;
    void Update(float dt);

private:
    void Free();
    bool InitDetour(const NavMeshBuildSettings& s, TileData& tile, std::string& error);

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    std::unique_ptr<dtQueryFilter> _filter;
    int _polygons = 0;
    Vector3 _halfExtents{2, 4, 2};
    NavMeshPath _targetPath; // kept between target requests: a new destination allocates nothing
};

} // namespace engine::navigation_internal
