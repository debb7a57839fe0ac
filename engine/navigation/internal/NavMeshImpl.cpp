/*
 * Turns triangle soup into a Detour navigation mesh and answers path and crowd requests over it.
 * Build checks the input, then either copies a tile kept from an identical earlier build or runs
 * Recast from voxels to regions to polygons to tile bytes; both ways end in InitDetour, which
 * creates the mesh, the query and the crowd together. Queries and agent calls work on those three
 * objects and return a failure or neutral value while they are null. A new Build or Clear frees
 * all three, so agent indices from before it no longer mean anything.
 */
#include "engine/navigation/internal/NavMeshImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <fmt/format.h>

namespace engine::navigation_internal {
namespace {

// The crowd allocates its agent slots up front, so AddAgent returns -1 once 64 are in use.
constexpr int MaxAgents = 64;
constexpr double MaxGridCells = 2048; // on each side of the voxel grid: 307 m at the default cell size
constexpr double MaxGridHeight = RC_SPAN_MAX_HEIGHT; // cells from the lowest vertex to the highest
// A corridor longer than this is cut at the far end, so FindPath then reports it as partial: its
// last polygon is not the destination's.
constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;
constexpr unsigned short WalkableFlag = 1; // the default filter rejects polygons without flags

// Owns Recast's intermediate results of one build.
struct RecastBuild {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polygons = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // The pointers start null and Recast's free functions accept null, so a build may return early
    // after any step and still release exactly what it allocated.
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast and Detour take positions as float[3], so this relies on x, y and z lying next to each
// other. Build also passes the first vertex as the start of the whole array, which needs Vector3
// to have no padding.
const float* Ptr(const Vector3& v) { return &v.x; }

// The point `distance` before the end of the path, measured along it (its start when the path is shorter).
Vector3 PointBeforeEnd(const NavMeshPath& path, float distance) {
    // Walks the legs backwards from the end. With corners (0,0,0), (10,0,0), (10,0,4) and distance
    // 6, the last leg uses up 4; the remaining 2 is a fifth of the 10 long leg, giving (8,0,0).
    // The path must have at least one corner.
    const auto& c = path.corners;
    if (distance <= 0) return c.back();
    for (std::size_t i = c.size() - 1; i > 0; --i) {
        float leg = math::Distance(c[i - 1], c[i]);
        if (leg >= distance) return math::Lerp(c[i], c[i - 1], distance / leg);
        distance -= leg;
    }
    return c.front();
}

// The triangle soup to build from, in Recast's terms.
struct Geometry {
    const float* vertices;
    int vertexCount;
    const int* triangles;
    int triangleCount;
};

// Recast's voxel settings from ours: lengths in cells, areas in cells squared.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const Geometry& g) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never lets an agent
    // through a tighter gap or up a higher step than the settings allow. With the defaults, radius
    // 0.5 / 0.15 = 3.33 becomes 4 cells, so walls are widened by 0.6.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // The settings give the side of a square and Recast wants its area: 4 becomes 16 cells and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea * s.minRegionArea);
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea * s.mergeRegionArea);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A distance of 0 turns off the extra height samples inside polygons; otherwise the setting is
    // converted from cells to world units, 6 * 0.15 = 0.9 by default.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    // The grid size is computed from the bounds and the cell size, so both must be set before it.
    rcCalcBounds(g.vertices, g.vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// What Recast cannot be handed: indices outside the vertices, coordinates that are not finite, a grid
// too large to allocate (a coordinate near 3e38 overflows Recast's grid size), sizes that are not positive.
bool CheckGeometry(const NavMeshBuildSettings& s, const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                   std::string& error) {
    // Written as !(x > 0) rather than x <= 0 so that NaN is rejected too; the finite checks then
    // catch infinity.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !std::isfinite(s.cellSize) || !std::isfinite(s.cellHeight)) {
        error = fmt::format("cellSize {} and cellHeight {} must be positive", s.cellSize, s.cellHeight);
        return false;
    }
    // Recast and Detour count in int. Dividing by 3 keeps the number of floats, three per vertex,
    // within int as well.
    if (vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3) ||
        triangles.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "too many vertices or triangles";
        return false;
    }
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            error = fmt::format("triangle index {} is outside the {} vertices", index, vertices.size());
            return false;
        }
    // Needs at least one vertex, which Build has already made sure of.
    Vector3 lo = vertices.front(), hi = lo;
    for (const Vector3& v : vertices) {
        // Has to come before the bounds: NaN compares false with everything, so it could pass
        // through min and max and slip past the size limits below.
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a vertex is not a finite position";
            return false;
        }
        lo = glm::min(lo, v), hi = glm::max(hi, v);
    }
    // The subtraction is done in double because the difference of two large finite floats can
    // overflow to infinity.
    const double width = (static_cast<double>(hi.x) - lo.x) / s.cellSize, depth = (static_cast<double>(hi.z) - lo.z) / s.cellSize;
    if (width > MaxGridCells || depth > MaxGridCells) {
        error = fmt::format("the geometry spans {} x {} m, more than {} cells of {} m on a side", hi.x - lo.x,
                            hi.z - lo.z, MaxGridCells, s.cellSize);
        return false;
    }
    // Recast rounds the grid's size to whole cells and rasterises into none when a side rounds to 0.
    if (width + 0.5 < 1 || depth + 0.5 < 1) {
        // At a cell size of 0.15 a side of 0.07 is 0.47 cells and is refused, while 0.08 is 0.53
        // cells and rounds up to one.
        error = fmt::format("the geometry spans {} x {} m, less than a cell of {} m on a side", hi.x - lo.x,
                            hi.z - lo.z, s.cellSize);
        return false;
    }
    // Heights beyond Recast's span range overflow its cell arithmetic (a vertex at -1.3e37 crashed it).
    if ((static_cast<double>(hi.y) - lo.y) / s.cellHeight > MaxGridHeight) {
        error = fmt::format("the geometry is {} m tall, more than {} cells of {} m", hi.y - lo.y, MaxGridHeight,
                            s.cellHeight);
        return false;
    }
    return true;
}

// Voxelises the walkable triangles and drops the spans an agent cannot stand in.
bool Rasterize(rcContext& ctx, const rcConfig& cfg, const Geometry& g, RecastBuild& b, std::string& error) {
    b.solid = rcAllocHeightfield();
    if (!b.solid || !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = fmt::format("could not make a {}x{} voxel grid", cfg.width, cfg.height);
        return false;
    }
    // Every triangle starts as not walkable and the next call marks the flat enough ones. The rest
    // are still rasterised below, so walls and steep faces take up space in the grid and block it.
    std::vector<unsigned char> areas(static_cast<std::size_t>(g.triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices, g.vertexCount, g.triangles, g.triangleCount,
                            areas.data());
    if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; })) {
        error = "no walkable triangle (floors must face up, +Y, and be flatter than agentMaxSlope)";
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, g.vertices, g.vertexCount, g.triangles, areas.data(), g.triangleCount, *b.solid,
                              cfg.walkableClimb)) {
        error = "rasterising the triangles failed";
        return false;
    }
    // The order matters. This filter can make a span walkable again when it is a low step above
    // walkable ground, while the two after it only take spans away; run last, it could bring back
    // spans they had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.solid);
    return true;
}

// Regions, contours and polygons over the voxels; every polygon gets the walkable flag.
bool BuildPolygonMesh(rcContext& ctx, const rcConfig& cfg, RecastBuild& b, std::string& error) {
    b.compact = rcAllocCompactHeightfield();
    b.contours = rcAllocContourSet();
    b.polygons = rcAllocPolyMesh();
    b.detail = rcAllocPolyMeshDetail();
    // Each step reads what the one before produced, and the || chain stops at the first failure,
    // so no step runs on incomplete data. Erosion comes before the distance field and regions, so
    // the polygons cover the places where an agent's centre may be, not its edge.
    if (!b.compact || !b.contours || !b.polygons || !b.detail ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact) || !rcBuildDistanceField(&ctx, *b.compact) ||
        !rcBuildRegions(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours) ||
        !rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.polygons) ||
        !rcBuildPolyMeshDetail(&ctx, *b.polygons, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *b.detail)) {
        error = "building the walkable regions failed";
        return false;
    }
    rcPolyMesh& pm = *b.polygons;
    // Recast reports success even when erosion and the region size limits leave nothing, so an
    // empty result needs its own check.
    if (pm.npolys == 0) {
        error = "no walkable area is left once the agent's radius and height are taken into account";
        return false;
    }
    for (int i = 0; i < pm.npolys; ++i) {
        // Recast's walkable id is moved to area 0, the first entry in the area cost table of
        // Detour's filter.
        if (pm.areas[i] == RC_WALKABLE_AREA) pm.areas[i] = 0;
        pm.flags[i] = WalkableFlag;
    }
    return true;
}

// Packs the polygon mesh into one Detour tile.
bool MakeTileData(const NavMeshBuildSettings& s, const rcConfig& cfg, const RecastBuild& b, TileData& tile,
                  std::string& error) {
    const rcPolyMesh& pm = *b.polygons;
    // The parameters only point into the Recast results; dtCreateNavMeshData copies them into one
    // new block, so those results can be freed once the tile exists.
    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // Agent sizes go to Detour in world units, unlike the cell counts in rcConfig.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        error = "the polygon mesh is too large for one navigation tile";
        return false;
    }
    return true;
}

// The last meshes built, by what they were built from: a level played again (a retry, the simulator's
// next match) builds the same tile from the same triangles, so its bytes are copied instead. Bounded:
// the oldest entry gives way.
class BuiltTiles {
public:
    // Holds full copies of the inputs, so a match is an exact comparison and not a hash that might
    // collide.
    struct Entry {
        NavMeshBuildSettings settings;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        std::vector<unsigned char> tile;
        int polygons = 0;
    };

    const Entry* Find(const NavMeshBuildSettings& s, const std::vector<Vector3>& vertices,
                      const std::vector<int>& triangles) const {
        // Settings are compared first because they are cheapest. The returned pointer is valid
        // only until the next Keep, which moves or erases entries.
        for (const Entry& e : _entries)
            if (Same(e.settings, s) && e.triangles == triangles && e.vertices == vertices) return &e;
        return nullptr;
    }

    void Keep(const NavMeshBuildSettings& s, const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
              const unsigned char* tile, int size, int polygons) {
        // New entries go to the back, so the front is the oldest. Being found does not renew an
        // entry: the ninth distinct build drops the first, however often that one was reused.
        if (_entries.size() == Capacity) _entries.erase(_entries.begin());
        _entries.push_back({s, vertices, triangles, std::vector<unsigned char>(tile, tile + size), polygons});
    }

private:
    static constexpr std::size_t Capacity = 8;
    // Compares field by field, so a field added to NavMeshBuildSettings must be added here too;
    // otherwise a build that differs only in that field would get the old tile.
    static bool Same(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
        return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight && a.agentMaxClimb == b.agentMaxClimb &&
               a.agentMaxSlope == b.agentMaxSlope && a.cellSize == b.cellSize && a.cellHeight == b.cellHeight &&
               a.minRegionArea == b.minRegionArea && a.mergeRegionArea == b.mergeRegionArea &&
               a.maxEdgeLength == b.maxEdgeLength && a.maxSimplificationError == b.maxSimplificationError &&
               a.detailSampleDistance == b.detailSampleDistance && a.detailSampleMaxError == b.detailSampleMaxError;
    }
    std::vector<Entry> _entries;
};

BuiltTiles& Built() {
    // One cache per thread needs no locking, but a tile built on one thread is not found from
    // another.
    thread_local BuiltTiles built; // the simulator's workers build on their own
    return built;
}

} // namespace

TileData::~TileData() { dtFree(data); }

// The constructor and destructor are defined here because the header only forward-declares
// dtQueryFilter, and unique_ptr needs the complete type to delete it.
NavMeshImpl::NavMeshImpl() : _filter(std::make_unique<dtQueryFilter>()) {}

NavMeshImpl::~NavMeshImpl() { Free(); }

// The crowd and the query hold pointers to the mesh, so the mesh goes last. Resetting the pointers
// makes a second call harmless and IsBuilt false.
void NavMeshImpl::Free() {
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    _crowd = nullptr;
    _query = nullptr;
    _mesh = nullptr;
    _polygons = 0;
}

void NavMeshImpl::Clear() { Free(); }

bool NavMeshImpl::Build(const NavMeshBuildSettings& s, const std::vector<Vector3>& vertices,
                        const std::vector<int>& triangles, std::string& error) {
    // The old mesh goes before the input is checked, so a failed build leaves no mesh rather than
    // the previous one.
    Free();
    // Also guards the vertices.front() calls further down and the division into whole triangles.
    if (vertices.empty() || triangles.size() < 3 || triangles.size() % 3 != 0) {
        error = "no triangles to build from";
        return false;
    }
    if (!CheckGeometry(s, vertices, triangles, error)) return false;
    TileData tile;
    if (const BuiltTiles::Entry* known = Built().Find(s, vertices, triangles)) {
        tile.size = static_cast<int>(known->tile.size());
        // The mesh will release these bytes with dtFree, so they must come from dtAlloc, and each
        // mesh needs its own copy because Detour writes its polygon links into the tile.
        tile.data = static_cast<unsigned char*>(dtAlloc(known->tile.size(), DT_ALLOC_PERM));
        std::copy(known->tile.begin(), known->tile.end(), tile.data);
        if (!InitDetour(s, tile, error)) return false;
        _polygons = known->polygons;
    } else {
        const Geometry geometry{Ptr(vertices.front()), static_cast<int>(vertices.size()), triangles.data(),
                                static_cast<int>(triangles.size() / 3)};
        const rcConfig cfg = MakeConfig(s, geometry);
        // False switches off Recast's logging and timers; failures are reported through `error`
        // instead.
        rcContext ctx(false);
        RecastBuild b;
        if (!Rasterize(ctx, cfg, geometry, b, error) || !BuildPolygonMesh(ctx, cfg, b, error) ||
            !MakeTileData(s, cfg, b, tile, error))
            return false;
        // Must come before InitDetour, which gives the bytes to the mesh and nulls tile.data; here
        // they are still as built, without Detour's links.
        Built().Keep(s, vertices, triangles, tile.data, tile.size, b.polygons->npolys);
        if (!InitDetour(s, tile, error)) return false;
        _polygons = b.polygons->npolys;
    }
    // The search box for snapping points to the mesh grows with the agent but has a minimum:
    // radius 0.5 and height 2 give (2, 4, 2), radius 0.8 gives 3.2 sideways.
    _halfExtents = Vector3(std::max(s.agentRadius * 4, 2.0f), std::max(s.agentHeight * 2, 4.0f),
                           std::max(s.agentRadius * 4, 2.0f));
    return true;
}

// Hands the tile to a new Detour mesh (which then owns it) and sets up the query and the crowd over it.
bool NavMeshImpl::InitDetour(const NavMeshBuildSettings& s, TileData& tile, std::string& error) {
    _mesh = dtAllocNavMesh();
    if (!_mesh || dtStatusFailed(_mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA))) {
        Free(); // a mesh that refused the tile does not own it: the tile frees its bytes
        error = "Detour rejected the mesh data";
        return false;
    }
    // Left set, ~TileData would free memory the mesh is still using.
    tile.data = nullptr; // the mesh owns it now
    _query = dtAllocNavMeshQuery();
    _crowd = dtAllocCrowd();
    float maxRadius = std::max(s.agentRadius * 4, 2.0f);
    // 2048 is the number of search nodes a query may use; a search that runs out of them ends with
    // the best path found so far.
    if (!_query || dtStatusFailed(_query->init(_mesh, 2048)) || !_crowd || !_crowd->init(MaxAgents, maxRadius, _mesh)) {
        Free();
        error = "Detour could not set up queries over the mesh";
        return false;
    }
    return true;
}

bool NavMeshImpl::Sample(const Vector3& position, const Vector3& halfExtents, Vector3& onMesh) const {
    if (!_query) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour also reports success when no polygon lies in the box and then leaves the reference 0,
    // so both are tested. `onMesh` is unchanged on failure.
    if (dtStatusFailed(_query->findNearestPoly(Ptr(position), Ptr(halfExtents), _filter.get(), &ref, nearest)) || !ref)
        return false;
    onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
    return true;
}

bool NavMeshImpl::FindPath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    // Reset first, so each early return leaves an empty, invalid path and not the result of an
    // earlier call.
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    if (!_query) return false;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    _query->findNearestPoly(Ptr(from), Ptr(_halfExtents), _filter.get(), &startRef, start);
    _query->findNearestPoly(Ptr(to), Ptr(_halfExtents), _filter.get(), &endRef, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[MaxPathPolygons];
    int count = 0;
    dtStatus status = _query->findPath(startRef, endRef, start, end, _filter.get(), polys, &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour still succeeds when the destination cannot be reached and returns the corridor to the
    // closest polygon it found, so the last polygon has to be compared with the wanted one.
    bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) {
        // Head for the reachable point nearest to the destination.
        _query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    }
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corner points where the path turns, with the start
    // and end included.
    _query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

int NavMeshImpl::AddAgent(const Vector3& position, const AgentParams& p) {
    if (!_crowd) return -1;
    Vector3 onMesh;
    // A position with no mesh inside the search box is refused; otherwise the agent starts at the
    // nearest point on the mesh.
    if (!Sample(position, _halfExtents, onMesh)) return -1;
    dtCrowdAgentParams params{};
    params.radius = p.radius;
    params.height = p.height;
    params.maxAcceleration = p.acceleration;
    params.maxSpeed = p.speed;
    // Both ranges scale with the agent: at radius 0.5 it looks for neighbours within 6 units and
    // for shortcuts along its path within 15.
    params.collisionQueryRange = p.radius * 12;
    params.pathOptimizationRange = p.radius * 30;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Selects one of the crowd's avoidance parameter sets, which this class leaves at Detour's
    // defaults.
    params.obstacleAvoidanceType = 3;
    params.separationWeight = 2;
    return _crowd->addAgent(Ptr(onMesh), &params);
}

void NavMeshImpl::RemoveAgent(int index) {
    // A negative index is ignored, so the -1 of a failed AddAgent can be passed on without a
    // check.
    if (_crowd && index >= 0) _crowd->removeAgent(index);
}

void NavMeshImpl::UpdateAgent(int index, const AgentParams& p) {
    if (!_crowd || index < 0) return;
    // Starts from the agent's current parameters so that the fields not set below, such as the
    // update flags and separation weight, keep their values from AddAgent.
    dtCrowdAgentParams params = _crowd->getAgent(index)->params;
    params.radius = p.radius;
    params.height = p.height;
    params.maxAcceleration = p.acceleration;
    params.maxSpeed = p.speed;
    _crowd->updateAgentParameters(index, &params);
}

bool NavMeshImpl::RequestTarget(int index, const Vector3& destination, float stopShort, NavMeshPathStatus& status) {
    status = NavMeshPathStatus::PathInvalid;
    if (!_crowd || index < 0) return false;
    NavMeshPath& path = _targetPath;
    // Planned here as well as by the crowd, because the corners are needed to find the stopping
    // point and the status. PointBeforeEnd reads the last corner, hence the check for an empty
    // path.
    if (!FindPath(AgentPosition(index), destination, path) || path.corners.empty()) return false;
    status = path.status;
    // Measured along the path and not straight to the destination, so an agent does not stop
    // behind a wall that is merely close to it. If `stopShort` exceeds the path's length, the goal
    // is the path's start.
    Vector3 goal = PointBeforeEnd(path, stopShort);
    dtPolyRef ref = 0;
    float nearest[3];
    // A point between two corners can lie above or below the ground, and the crowd needs its
    // polygon, so it is snapped to the mesh again.
    _query->findNearestPoly(Ptr(goal), Ptr(_halfExtents), _filter.get(), &ref, nearest);
    return ref && _crowd->requestMoveTarget(index, ref, nearest);
}

void NavMeshImpl::ResetTarget(int index) {
    if (_crowd && index >= 0) _crowd->resetMoveTarget(index);
}

Vector3 NavMeshImpl::AgentPosition(int index) const {
    // Without a crowd or with an invalid index the result is the zero vector, which cannot be told
    // apart from an agent at the origin.
    const dtCrowdAgent* a = _crowd && index >= 0 ? _crowd->getAgent(index) : nullptr;
    return a ? Vector3(a->npos[0], a->npos[1], a->npos[2]) : Vector3(0);
}

Vector3 NavMeshImpl::AgentVelocity(int index) const {
    // This is the velocity the agent actually has after avoidance and acceleration limits, not the
    // one it wants.
    const dtCrowdAgent* a = _crowd && index >= 0 ? _crowd->getAgent(index) : nullptr;
    return a ? Vector3(a->vel[0], a->vel[1], a->vel[2]) : Vector3(0);
}

float NavMeshImpl::DistanceToGoal(int index) const {
    const dtCrowdAgent* a = _crowd && index >= 0 ? _crowd->getAgent(index) : nullptr;
    // While the crowd is still planning, or when there are no corners, the distance is unknown.
    if (!a || a->targetState != DT_CROWDAGENT_TARGET_VALID || a->ncorners == 0) return -1;
    // The crowd keeps just the next few corners, so the sum reaches the goal only if the last of
    // them is flagged as the path's end.
    if (!(a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END)) return -1;
    float distance = 0;
    const float* from = a->npos;
    for (int i = 0; i < a->ncorners; ++i) {
        const float* c = &a->cornerVerts[3 * i];
        // Height is ignored: from (0,0,0) through (3,0,0) to (3,5,4) the result is 3 + 4 = 7.
        distance += std::sqrt(dtVdist2DSqr(from, c));
        from = c;
    }
    return distance;
}

void NavMeshImpl::Update(float dt) {
    // A zero or negative step, as in a paused frame, leaves the agents as they are.
    if (_crowd && dt > 0) _crowd->update(dt, nullptr);
}

} // namespace engine::navigation_internal
