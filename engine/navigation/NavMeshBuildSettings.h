#pragma once
// How a navigation mesh is built from walkable geometry (world units, degrees).

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // walkable area is shrunk by this much from walls and edges
    float agentHeight = 2.0f;     // lower overhangs are not walkable
    float agentMaxClimb = 0.4f;   // steps up to this height are walkable
    float agentMaxSlope = 45.0f;  // steeper triangles are not walkable
    float cellSize = 0.15f;       // horizontal voxel size: smaller is finer and slower
    float cellHeight = 0.05f;     // vertical voxel size; the mesh floats up to one cell above the floor
    float minRegionArea = 4;      // islands smaller than this (cells, side length) are dropped
    float mergeRegionArea = 20;
    float maxEdgeLength = 12;     // world units
    float maxSimplificationError = 1.3f;
    float detailSampleDistance = 6;   // in cells
    float detailSampleMaxError = 1;   // in cell heights
};

} // namespace engine
