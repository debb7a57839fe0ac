/*
 * Builds the vertex and index lists of the named primitives on the CPU. Build lowers the name,
 * turns the detail level into a segment count and picks a generator. Round shapes describe a
 * profile that Lathe spins around the Y axis, with Disc closing flat ends; both boxes come from
 * one grid laid on six faces. Generators append to a mesh they own, and outward faces wind
 * counter-clockwise throughout, which the renderer's back-face culling relies on.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Segments around a round primitive at each detail level: 16 keeps silhouettes smooth at phone sizes,
// and the coarser ones are for spheres and capsules that are small on screen (llvmpipe bins every
// triangle on the submitting thread).
constexpr int DetailSegments[PrimitiveMesh::DetailLevels] = {16, 12, 8};

// One point of the outline that Lathe spins; `normal` is in the profile's plane and is turned
// together with the point.
struct ProfilePoint {
    float radius, y;
    Vector2 normal; // (outward, up)
    float v;        // texture coordinate along the profile
};

// Turns a profile (bottom to top) around the Y axis; outward faces wind counter-clockwise. Where the
// profile touches the axis (a pole) each quad is one triangle: the other would have no area.
void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    // Each ring gets one vertex more than it has segments: the last repeats the first position
    // with u = 1 instead of 0, so the texture does not run backwards across the seam.
    const auto around = static_cast<std::uint32_t>(segments);
    // Indices start from what the mesh already holds, so a shape can be put together from several
    // calls.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const ProfilePoint& p : profile)
        for (std::uint32_t j = 0; j <= around; ++j) {
            float phi = static_cast<float>(j) / static_cast<float>(around) * 2 * math::Pi;
            float s = std::sin(phi), c = std::cos(phi);
            mesh.vertices.push_back({{p.radius * s, p.y, p.radius * c},
                                     math::Normalize(Vector3(p.normal.x * s, p.normal.y, p.normal.x * c)),
                                     {static_cast<float>(j) / static_cast<float>(around), p.v}});
        }
    const std::uint32_t row = around + 1;
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        // A tolerance is needed because the cosine of a rounded half Pi is not exactly zero.
        const bool bottomPole = std::abs(profile[i].radius) < 1e-6f, topPole = std::abs(profile[i + 1].radius) < 1e-6f;
        for (std::uint32_t j = 0; j < around; ++j) {
            // a and b lie on the lower ring, c and d above them. A full sphere has 11 rings of 17
            // vertices: 8 inner bands of 32 triangles and 2 pole bands of 16 make 288.
            std::uint32_t a = base + i * row + j, b = a + 1, c = a + row, d = c + 1;
            if (!bottomPole) mesh.indices.insert(mesh.indices.end(), {a, b, c});
            if (!topPole) mesh.indices.insert(mesh.indices.end(), {b, d, c});
        }
    }
}

// A flat cap as a fan around a centre vertex. It has its own rim vertices, so the edge to a lathed
// side stays sharp instead of sharing a smoothed normal.
void Disc(MeshData& mesh, float y, float radius, bool up, int segments) {
    const auto around = static_cast<std::uint32_t>(segments);
    auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    Vector3 normal{0, up ? 1.0f : -1.0f, 0};
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (std::uint32_t j = 0; j <= around; ++j) {
        float phi = static_cast<float>(j) / static_cast<float>(around) * 2 * math::Pi;
        float s = std::sin(phi), c = std::cos(phi);
        mesh.vertices.push_back({{radius * s, y, radius * c}, normal, {0.5f + 0.5f * s, 0.5f + 0.5f * c}});
    }
    for (std::uint32_t j = 0; j < around; ++j) {
        std::uint32_t a = centre + 1 + j, b = a + 1;
        // Angles run from +Z towards +X, so centre, a, b faces up; the lower cap swaps two corners
        // to face down.
        if (up) mesh.indices.insert(mesh.indices.end(), {centre, a, b});
        else mesh.indices.insert(mesh.indices.end(), {centre, b, a});
    }
}

// Rings from equator to pole: 5 at 16 segments around, so the quads stay near square at every level.
void Hemisphere(std::vector<ProfilePoint>& profile, float centreY, bool top, float vFrom, float vTo, int segments) {
    // Rounded integer division: 16, 12 and 8 segments give 5, 4 and 3 rings, and fewer than 2 is
    // not allowed.
    const int rings = std::max(2, (segments * 5 + 8) / 16);
    for (int k = 0; k <= rings; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(rings);
        // The lower half runs from -90 degrees to 0 and the upper from 0 to 90, so both add points
        // bottom to top as Lathe expects.
        float theta = top ? t * math::Pi / 2 : -math::Pi / 2 + t * math::Pi / 2;
        profile.push_back({0.5f * std::cos(theta), centreY + 0.5f * std::sin(theta),
                           {std::cos(theta), std::sin(theta)}, vFrom + (vTo - vFrom) * t});
    }
}

MeshData Sphere(int segments) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    Hemisphere(profile, 0, false, 0, 0.5f, segments);
    // Both halves contain the equator; keeping it twice would add a band of triangles without
    // area.
    profile.pop_back();
    Hemisphere(profile, 0, true, 0.5f, 1, segments);
    Lathe(mesh, profile, segments);
    return mesh;
}

// Here the two equators differ in height, and the band Lathe puts between them is the straight
// wall, from v 0.25 to 0.75.
MeshData Capsule(int segments) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    Hemisphere(profile, -0.5f, false, 0, 0.25f, segments);
    Hemisphere(profile, 0.5f, true, 0.75f, 1, segments);
    Lathe(mesh, profile, segments);
    return mesh;
}

MeshData Cylinder(int segments) {
    MeshData mesh;
    Lathe(mesh, {{0.5f, -0.5f, {1, 0}, 0}, {0.5f, 0.5f, {1, 0}, 1}}, segments);
    Disc(mesh, -0.5f, 0.5f, false, segments);
    Disc(mesh, 0.5f, 0.5f, true, segments);
    return mesh;
}

MeshData Cone(int segments) {
    MeshData mesh;
    // The side goes 0.5 inwards over a height of 1, so (1, 0.5) is perpendicular to it. The tip
    // keeps this normal for each segment, which shades the side smoothly.
    Vector2 n = glm::normalize(Vector2(1, 0.5f));
    Lathe(mesh, {{0.5f, -0.5f, n, 0}, {0, 0.5f, n, 1}}, segments);
    Disc(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

// A ring lying flat (in XZ), 1 across on the outside: the hoop.
MeshData Torus(int segments) {
    MeshData mesh;
    // The outer edge is at 0.42 + 0.08 = 0.5 and the hole has a radius of 0.34.
    const float major = 0.42f, minor = 0.08f;
    std::vector<ProfilePoint> profile;
    const int steps = 12;
    for (int k = 0; k <= steps; ++k) {
        // Starting at the inner side and passing below first makes the outer side run upwards,
        // which gives Lathe the right winding. The first and last points coincide, with v 0 and 1.
        float t = -math::Pi + static_cast<float>(k) / steps * 2 * math::Pi;
        profile.push_back({major + minor * std::cos(t), minor * std::sin(t), {std::cos(t), std::sin(t)},
                           static_cast<float>(k) / steps});
    }
    Lathe(mesh, profile, segments);
    return mesh;
}

// Faces of a unit cube as (normal, u, v) with u x v = normal.
struct Face {
    Vector3 n, u, v;
};
const Face CubeFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

// A grid on every face of the unit cube at the coordinates `grid` (from -0.5 to 0.5), optionally pushed
// onto a box with rounded edges of `radius`.
MeshData GridCube(const std::vector<float>& grid, float radius) {
    MeshData mesh;
    // Half size of the box that remains when the rounding is taken off each side.
    const float inner = 0.5f - radius;
    const auto n = static_cast<std::uint32_t>(grid.size());
    for (const Face& f : CubeFaces) {
        // Faces share no vertices, so a plain box keeps hard edges: 24 vertices and 12 triangles.
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t j = 0; j < n; ++j)
            for (std::uint32_t i = 0; i < n; ++i) {
                Vector3 p = f.n * 0.5f + f.u * grid[i] + f.v * grid[j];
                Vector3 normal = f.n;
                if (radius > 0) {
                    // The nearest point of the inner box; the surface lies `radius` away from it.
                    // On a face's flat middle that leaves p unchanged, and near edges it bends p
                    // onto the arc. The difference is not zero, as p sits at 0.5 along the face
                    // normal and the inner box ends sooner.
                    Vector3 core = glm::clamp(p, Vector3(-inner), Vector3(inner));
                    normal = math::Normalize(p - core);
                    p = core + normal * radius;
                }
                mesh.vertices.push_back({p, normal, {grid[i] + 0.5f, grid[j] + 0.5f}});
            }
        for (std::uint32_t j = 0; j + 1 < n; ++j)
            for (std::uint32_t i = 0; i + 1 < n; ++i) {
                std::uint32_t a = base + j * n + i, b = a + 1, c = a + n, d = c + 1;
                mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
            }
    }
    return mesh;
}

MeshData RoundedBox() {
    const float radius = 0.12f;
    const int steps = 2;
    // The tangent spaces the lines so that they land at equal angles on the arc: -0.5, about -0.43
    // and -0.38, then the same mirrored. The long gap between -0.38 and 0.38 is the flat part.
    std::vector<float> grid;
    for (int k = steps; k >= 0; --k)
        grid.push_back(-(0.5f - radius) - radius * std::tan(static_cast<float>(k) / steps * math::Pi / 4));
    for (int k = 0; k <= steps; ++k)
        grid.push_back((0.5f - radius) + radius * std::tan(static_cast<float>(k) / steps * math::Pi / 4));
    return GridCube(grid, radius);
}

MeshData Plane() {
    MeshData mesh;
    const Vector3 up{0, 1, 0};
    mesh.vertices = {{{-5, 0, -5}, up, {0, 0}}, {{5, 0, -5}, up, {1, 0}}, {{5, 0, 5}, up, {1, 1}}, {{-5, 0, 5}, up, {0, 1}}};
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    const Vector3 n{0, 0, -1};
    mesh.vertices = {{{0.5f, -0.5f, 0}, n, {0, 0}}, {{-0.5f, -0.5f, 0}, n, {1, 0}}, {{-0.5f, 0.5f, 0}, n, {1, 1}},
                     {{0.5f, 0.5f, 0}, n, {0, 1}}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

std::string Lower(std::string_view name) {
    std::string out(name);
    // tolower is undefined for negative values, which a plain char above 127 may have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<MeshData> PrimitiveMesh::Build(std::string_view name, int detail) {
    std::string key = Lower(name);
    // Levels out of range are clamped, so 7 builds the same mesh as 2. Shapes without a round
    // outline ignore the count.
    const int segments = DetailSegments[std::clamp(detail, 0, DetailLevels - 1)];
    std::optional<MeshData> mesh;
    if (key == "sphere") mesh = Sphere(segments);
    else if (key == "capsule") mesh = Capsule(segments);
    else if (key == "box" || key == "cube") mesh = GridCube({-0.5f, 0.5f}, 0);
    else if (key == "cylinder") mesh = Cylinder(segments);
    else if (key == "cone") mesh = Cone(segments);
    else if (key == "torus") mesh = Torus(segments);
    else if (key == "plane") mesh = Plane();
    else if (key == "roundedbox") mesh = RoundedBox();
    else if (key == "quad") mesh = Quad();
    // The renderer culls by these bounds, so they are computed here for every shape rather than in
    // each generator.
    if (mesh) mesh->ComputeBounds();
    return mesh;
}

bool PrimitiveMesh::HasDetailLevels(std::string_view name) {
    const std::string key = Lower(name);
    return key == "sphere" || key == "capsule";
}

int PrimitiveMesh::SegmentsAround(int detail) { return DetailSegments[std::clamp(detail, 0, DetailLevels - 1)]; }

const std::vector<std::string_view>& PrimitiveMesh::Names() {
    // Built on the first call and kept, so the returned reference stays valid; "Cube" is accepted
    // by Build but not listed.
    static const std::vector<std::string_view> names{"Sphere", "Capsule",    "Box",  "Cylinder", "Cone",
                                                     "Torus",  "RoundedBox", "Plane", "Quad"};
    return names;
}

} // namespace engine
