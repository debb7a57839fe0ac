/*
 * Builds a set of low-polygon characters out of simple solids, rigs them to one shared skeleton
 * and saves each as a glTF file. WriteAll walks the table from Looks, has Build turn a Look into a
 * Mesh, and passes that mesh to Write, which packs it together with the bones. The shape functions
 * append vertices and indices to the mesh, asking a Paint for the colour and a Weigh for the bone
 * weights of each vertex as it goes in. The order of the Bone enum ties the parts together: vertex
 * joint numbers, the rows of Bones and the skin's joint list all follow it.
 */
#include "CharacterModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include <tiny_gltf.h>

#include "GltfBuffers.h"

namespace characters {
namespace {

constexpr float Pi = 3.14159265358979f;

// Write copies arrays of this struct into the file as raw memory and declares them as three-float
// vectors, so it must stay exactly three packed floats.
struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A vector too short to have a direction gives straight up instead of a division by zero, so
// normals and frame axes stay finite.
V3 Unit(V3 a) {
    float l = std::sqrt(Dot(a, a));
    return l > 1e-9f ? a * (1 / l) : V3{0, 1, 0};
}
// Eases from 0 at e0 to 1 at e1 with a flat slope at both ends, and holds those values outside the
// range. A quarter of the way gives 0.0625 * 2.5, about 0.16, and halfway gives 0.5. The two edges
// must differ, because their difference is the divisor.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

struct Rgb {
    float r = 1, g = 1, b = 1;
};

// The skeleton's bones in joint order, with their parents and rest places in the model's space (the
// characters' Skeleton object's space; bones are unrotated at rest, arms out sideways).
enum Bone { Hips, Spine, Head, LeftArm, LeftForeArm, RightArm, RightForeArm, LeftUpLeg, LeftLeg, RightUpLeg, RightLeg, BoneCount };
// `parent` is an index into Bones, or -1 for the root. `at` is measured in the model's space, not
// from the parent; Write works out the offset from the parent.
struct BoneInfo {
    const char* name;
    int parent;
    V3 at;
};
// Row n must describe enum value n, because the rows are looked up by that value and vertices
// store it as their joint number. Adding or moving a bone means changing the enum and this table
// together.
constexpr std::array<BoneInfo, BoneCount> Bones{{
    {"Hips", -1, {0, 0.95f, 0}},
    {"Spine", Hips, {0, 1.10f, 0}},
    {"Head", Spine, {0, 1.70f, 0}},
    {"LeftArm", Spine, {-0.22f, 1.55f, 0}},
    {"LeftForeArm", LeftArm, {-0.52f, 1.55f, 0}},
    {"RightArm", Spine, {0.22f, 1.55f, 0}},
    {"RightForeArm", RightArm, {0.52f, 1.55f, 0}},
    {"LeftUpLeg", Hips, {-0.12f, 0.90f, 0}},
    {"LeftLeg", LeftUpLeg, {-0.12f, 0.45f, 0}},
    {"RightUpLeg", Hips, {0.12f, 0.90f, 0}},
    {"RightLeg", RightUpLeg, {0.12f, 0.45f, 0}},
}};

// Two bones per vertex: `b` takes weight `w`, `a` the rest.
struct Weight {
    // With `w` at 0 the vertex follows `a` alone, so the default binds it wholly to the hips.
    int a = Hips, b = Hips;
    float w = 0;
};
using Weigh = std::function<Weight(V3)>;
using Paint = std::function<Rgb(V3)>;

// Names the same bone twice with weight 0, so the part moves as one stiff piece whatever the
// vertex's place.
Weigh Rigid(int bone) {
    return [bone](V3) { return Weight{bone, bone, 0}; };
}
// From bone `a` to bone `b` along the line from `from` to `to` (smoothly, all of `a` at `from`).
Weigh Along(int a, int b, V3 from, V3 to) {
    // The captures are copies because the function object is called after Along has returned.
    return [=](V3 p) {
        V3 d = to - from;
        // Projects the vertex onto the line, so only its distance along the line counts, not how
        // far it lies to the side. From y 1.0 to y 1.22, a vertex at y 1.11 gives t = 0.5 and an
        // even split. `from` and `to` must differ, or the divisor is zero.
        float t = Dot(p - from, d) / Dot(d, d);
        return Weight{a, b, Smooth(0, 1, t)};
    };
}
Paint Flat(Rgb c) {
    return [c](V3) { return c; };
}

struct Mesh {
    // The vertex arrays run in parallel: vertex i owns entry i of positions and normals, and four
    // entries from 4 * i in colors, joints and weights. Adding vertices only through Vertex keeps
    // them in step.
    std::vector<V3> positions, normals;
    std::vector<float> colors; // RGBA
    std::vector<std::uint8_t> joints;
    std::vector<float> weights;
    std::vector<std::uint16_t> indices;

    // Takes a normal of any length and normalises it here, so the shapes can pass unscaled
    // directions. Paint and weigh both see the final position in model space, which lets a colour
    // or a weight depend on where the vertex lies.
    void Vertex(V3 p, V3 n, const Paint& paint, const Weigh& weigh) {
        positions.push_back(p);
        normals.push_back(Unit(n));
        Rgb c = paint(p);
        colors.insert(colors.end(), {c.r, c.g, c.b, 1});
        Weight w = weigh(p);
        joints.insert(joints.end(), {static_cast<std::uint8_t>(w.a), static_cast<std::uint8_t>(w.b), 0, 0});
        // The two used weights add up to 1, as skinning needs, and the other two slots stay at
        // zero to fill the four-part layout.
        weights.insert(weights.end(), {1 - w.w, w.w, 0, 0});
    }
    // A grid of (rows + 1) x (cols + 1) vertices already added from `base`, as quads; `flip` reverses
    // the winding.
    void Grid(std::size_t base, int rows, int cols, bool flip = false) {
        // Each row holds one vertex more than it has quads, because a closed shape repeats its
        // first column at the seam.
        const int row = cols + 1;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                // With base 0 and cols 2 a row is 3 long, so the first quad uses a = 0, b = 1, c =
                // 3 and d = 4. Indices are 16 bits wide, so a whole character must keep its vertex
                // numbers at or below 65535; a larger one would wrap round to an early vertex.
                auto a = static_cast<std::uint16_t>(base + static_cast<std::size_t>(i * row + j));
                auto b = static_cast<std::uint16_t>(a + 1), c = static_cast<std::uint16_t>(a + row),
                     d = static_cast<std::uint16_t>(c + 1);
                // Both orders split the quad along the same diagonal from b to c and differ only
                // in which side faces outwards. Which one a shape needs depends on whether its
                // rows or its columns run around it.
                if (flip) indices.insert(indices.end(), {a, b, c, b, d, c});
                else indices.insert(indices.end(), {a, c, b, b, c, d});
            }
    }
};

// A frame whose `w` is the given axis.
struct Frame {
    V3 u, v, w;
    explicit Frame(V3 axis) : w(Unit(axis)) {
        // The helper must not be nearly parallel to the axis, or the cross product shrinks to
        // nothing. Y serves until the axis itself leans close to Y, and then X takes over.
        V3 helper = std::fabs(w.y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0};
        u = Unit(Cross(helper, w));
        // The two inputs are already unit length and at right angles, so this needs no
        // normalising. The cross product of u and v gives w, and the triangle orders in the shapes
        // built on a frame count on that handedness.
        v = Cross(w, u);
    }
};

// An ellipsoid around `c` (radii along x, y, z), between latitudes `lo` and `hi` (-90..90 degrees).
// Longitudes go from +Z (0) towards +X; `from`..`to` limits them (degrees).
void Ellipsoid(Mesh& m, V3 c, V3 r, const Paint& paint, const Weigh& weigh, int segments = 12, int rings = 8,
               float lo = -90, float hi = 90, float from = 0, float to = 360) {
    // Remembered before anything is added, because the mesh already holds earlier parts and Grid
    // needs the number of this shape's first vertex.
    const std::size_t base = m.positions.size();
    for (int i = 0; i <= rings; ++i) {
        // Spreads the rings evenly over the latitude range, both ends included: -90 to 70 in 8
        // rings steps by 20 degrees. A range that stops short of a pole leaves an open edge, since
        // no cap is added.
        float lat = (lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(rings)) * Pi / 180;
        for (int j = 0; j <= segments; ++j) {
            float lon = (from + (to - from) * static_cast<float>(j) / static_cast<float>(segments)) * Pi / 180;
            V3 s{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            V3 p = c + V3{s.x * r.x, s.y * r.y, s.z * r.z};
            // Dividing by the radii, where the position multiplies by them, gives the true surface
            // normal of a stretched sphere. The plain direction from the centre would shade
            // flattened shapes wrongly. No radius may be zero.
            m.Vertex(p, {s.x / r.x, s.y / r.y, s.z / r.z}, paint, weigh);
        }
    }
    m.Grid(base, rings, segments, true);
}

// A capsule from `a` (radius ra) to `b` (radius rb).
void Capsule(Mesh& m, V3 a, V3 b, float ra, float rb, const Paint& paint, const Weigh& weigh, int segments = 9) {
    Frame f(b - a);
    const int half = 2;
    const std::size_t base = m.positions.size();
    int rows = 0;
    // The first pass lays the half sphere around `a` from its pole to its equator, the second the
    // one around `b` from equator to pole. The round ends therefore reach beyond `a` and `b` by
    // their radii.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k <= half; ++k) {
            float phi = (side == 0 ? -90.0f + 90.0f * static_cast<float>(k) / half : 90.0f * static_cast<float>(k) / half) *
                        Pi / 180;
            V3 centre = side == 0 ? a : b;
            float radius = side == 0 ? ra : rb;
            for (int j = 0; j <= segments; ++j) {
                float lon = static_cast<float>(j) / static_cast<float>(segments) * 2 * Pi;
                V3 radial = f.u * std::cos(lon) + f.v * std::sin(lon);
                // On the two equators the normal points straight out from the axis, even when the
                // radii differ, so a taper is not reflected in the shading.
                V3 n = radial * std::cos(phi) + f.w * std::sin(phi);
                m.Vertex(centre + n * radius, n, paint, weigh);
            }
            ++rows;
        }
    }
    // Six rings of vertices make five strips. The middle strip joins the equator of `a` to that of
    // `b` and forms the side wall, so it needs no code of its own.
    m.Grid(base, rows - 1, segments, true);
}

// A torus around `axis` through `c`.
void Torus(Mesh& m, V3 c, V3 axis, float major, float minor, const Paint& paint, const Weigh& weigh, int rings = 12,
           int sides = 5) {
    Frame f(axis);
    const std::size_t base = m.positions.size();
    for (int i = 0; i <= rings; ++i) {
        float phi = static_cast<float>(i) / static_cast<float>(rings) * 2 * Pi;
        // Direction from the centre of the torus to the middle of the tube at this angle; the
        // inner loop then circles the tube in the plane of `out` and the axis.
        V3 out = f.u * std::cos(phi) + f.v * std::sin(phi);
        for (int j = 0; j <= sides; ++j) {
            float theta = static_cast<float>(j) / static_cast<float>(sides) * 2 * Pi;
            V3 n = out * std::cos(theta) + f.w * std::sin(theta);
            m.Vertex(c + out * major + n * minor, n, paint, weigh);
        }
    }
    m.Grid(base, rings, sides);
}

// A horizontal ring of elliptical plan (half widths `rx`, `rz`) around `c`, tube radius `minor`.
void Band(Mesh& m, V3 c, float rx, float rz, float minor, const Paint& paint, const Weigh& weigh, int rings = 18,
          int sides = 4) {
    const std::size_t base = m.positions.size();
    for (int i = 0; i <= rings; ++i) {
        float phi = static_cast<float>(i) / static_cast<float>(rings) * 2 * Pi;
        // The outward normal of an ellipse, not the direction from its centre: the sine and cosine
        // are divided by the half widths here and multiplied by them for the position. This keeps
        // the tube square to its path on a flattened torso.
        V3 out = Unit({std::sin(phi) / rx, 0, std::cos(phi) / rz});
        V3 at = c + V3{rx * std::sin(phi), 0, rz * std::cos(phi)};
        for (int j = 0; j <= sides; ++j) {
            float theta = static_cast<float>(j) / static_cast<float>(sides) * 2 * Pi;
            V3 n = out * std::cos(theta) + V3{0, 1, 0} * std::sin(theta);
            m.Vertex(at + n * minor, n, paint, weigh);
        }
    }
    m.Grid(base, rings, sides, true);
}

// A cone (or a cylinder when `rt` equals `rb`) from `a` (radius rb) to `b` (radius rt), capped.
void Cone(Mesh& m, V3 a, V3 b, float rb, float rt, const Paint& paint, const Weigh& weigh, int segments = 10) {
    Frame f(b - a);
    const float len = std::sqrt(Dot(b - a, b - a));
    // Tilts the side normals towards the narrower end. With radii 0.07 and 0 over a length of 0.14
    // the slope is 0.5, so the normal gains half a unit along the axis; a cylinder gets 0. The
    // ends must not coincide, because the length is the divisor.
    const float slope = (rb - rt) / len;
    std::size_t base = m.positions.size();
    for (int k = 0; k <= 1; ++k)
        for (int j = 0; j <= segments; ++j) {
            float lon = static_cast<float>(j) / static_cast<float>(segments) * 2 * Pi;
            V3 radial = f.u * std::cos(lon) + f.v * std::sin(lon);
            m.Vertex((k ? b : a) + radial * (k ? rt : rb), radial + f.w * slope, paint, weigh);
        }
    m.Grid(base, 1, segments, true);
    // The caps get vertices of their own rather than sharing the rim of the side, since a vertex
    // has one normal and the edge must stay sharp.
    for (int k = 0; k <= 1; ++k) { // caps
        float r = k ? rt : rb;
        // A radius of 0 makes a pointed tip, as on the hair spikes and crown points, and a cap
        // there would have no area.
        if (r <= 0) continue;
        V3 centre = k ? b : a;
        V3 n = k ? f.w : f.w * -1;
        base = m.positions.size();
        m.Vertex(centre, n, paint, weigh);
        for (int j = 0; j <= segments; ++j) {
            float lon = static_cast<float>(j) / static_cast<float>(segments) * 2 * Pi;
            m.Vertex(centre + (f.u * std::cos(lon) + f.v * std::sin(lon)) * r, n, paint, weigh);
        }
        for (int j = 0; j < segments; ++j) {
            auto c0 = static_cast<std::uint16_t>(base), c1 = static_cast<std::uint16_t>(base + 1 + static_cast<std::size_t>(j));
            auto c2 = static_cast<std::uint16_t>(c1 + 1);
            // The rim runs the same way round at both ends, so the lower cap swaps two corners to
            // face away from the body.
            if (k) m.indices.insert(m.indices.end(), {c0, c1, c2});
            else m.indices.insert(m.indices.end(), {c0, c2, c1});
        }
    }
}

// An axis-aligned box around `c` with half sizes `h`.
void Box(Mesh& m, V3 c, V3 h, const Paint& paint, const Weigh& weigh) {
    // Each face gets four vertices of its own, 24 for the box, so that the faces shade flat with
    // hard edges.
    const V3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (int s = -1; s <= 1; s += 2) {
            V3 n = axes[a] * static_cast<float>(s);
            V3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            // For the positive faces u, v and n follow one another in cyclic order. Swapping u and
            // v on the negative faces turns the order with the normal, so one index pattern serves
            // all the faces.
            if (s < 0) std::swap(u, v);
            const std::size_t base = m.positions.size();
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the side along u and bit 1 the side along v, so corners 0 and 3
                // are opposite and form the diagonal that both triangles share.
                float du = (k & 1) ? 1.0f : -1.0f, dv = (k & 2) ? 1.0f : -1.0f;
                V3 p = c + V3{n.x * h.x, n.y * h.y, n.z * h.z} + V3{u.x * h.x, u.y * h.y, u.z * h.z} * du +
                       V3{v.x * h.x, v.y * h.y, v.z * h.z} * dv;
                m.Vertex(p, n, paint, weigh);
            }
            auto b0 = static_cast<std::uint16_t>(base);
            m.indices.insert(m.indices.end(), {b0, static_cast<std::uint16_t>(b0 + 1), static_cast<std::uint16_t>(b0 + 3), b0,
                                               static_cast<std::uint16_t>(b0 + 3), static_cast<std::uint16_t>(b0 + 2)});
        }
}

enum class Hair { None, Short, Spiky, Mohawk, Ponytail, Bun };
enum class Hat { None, Cap, BackwardsCap, Beanie, Visor, Crown, Headguard, Antenna };

// Describes one character for Build. `hair` is a colour while `hair_` is the style, and `name`
// also becomes the file name, so two looks must not share one.
struct Look {
    std::string name;
    Rgb jersey, trim, shorts, skin, hair, shoes, socks, accent;
    Hair hair_ = Hair::Short;
    Hat hat = Hat::None;
    int number = -1; // on the back, -1 for none
    bool wristBands = false, headband = false, halo = false, gloves = false, visor = false, angryBrows = false,
         robotHead = false, stripes = false, shades = false;
};

// Reads the colour as 0xRRGGBB and scales each byte to 0..1: 0xFF8A1E becomes about 1, 0.54 and
// 0.12.
constexpr Rgb Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f};
}

// Seven-segment digits on the jersey's back, read from behind.
void Number(Mesh& m, int number, Rgb colour, const Weigh& weigh) {
    static const std::uint8_t segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The number must not be negative, because each character of the text indexes the table and a
    // minus sign is not a digit. Build checks this before the call.
    std::string digits = std::to_string(number);
    const float height = 0.2f, width = 0.1f, bar = 0.022f, gap = 0.035f;
    // Used to centre the whole number on x = 0. Two digits take 2 * 0.1 + 0.035 = 0.235, so the
    // first starts at -0.1175 and the second at 0.0175.
    const float total = static_cast<float>(digits.size()) * width + static_cast<float>(digits.size() - 1) * gap;
    const float y0 = 1.22f;
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const std::uint8_t s = segments[digits[d] - '0'];
        // Seen from behind, the viewer's right is +X (the camera's right on screen, Camera.h).
        const float left = -total / 2 + static_cast<float>(d) * (width + gap);
        const float cx = left + width / 2;
        auto z = [](float x, float y) { // on the back of the torso ellipsoid, a little proud of it
            // The half widths 0.25 and 0.185 repeat those of the torso in Build, so a change there
            // has to be carried over here or the digits sink in or float.
            float ex = x / 0.25f, ey = (y - 1.28f) / 0.34f;
            // The lower limit of 0.05 keeps the square root real for a bar that lies outside the
            // ellipse.
            return -0.185f * std::sqrt(std::max(0.05f, 1 - ex * ex - ey * ey)) - 0.004f;
        };
        auto horizontal = [&](float y) { Box(m, {cx, y, z(cx, y)}, {width / 2, bar / 2, 0.012f}, Flat(colour), weigh); };
        // An upright bar covers half the digit's height, which is why its half size is height / 4
        // and its centres lie at one and three quarters.
        auto vertical = [&](float x, float y) {
            Box(m, {x, y, z(x, y)}, {bar / 2, height / 4, 0.012f}, Flat(colour), weigh);
        };
        const float xl = left + bar / 2, xr = left + width - bar / 2;
        if (s & 0x01) horizontal(y0 + height);
        if (s & 0x02) vertical(xr, y0 + height * 0.75f);
        if (s & 0x04) vertical(xr, y0 + height * 0.25f);
        if (s & 0x08) horizontal(y0);
        if (s & 0x10) vertical(xl, y0 + height * 0.25f);
        if (s & 0x20) vertical(xl, y0 + height * 0.75f);
        if (s & 0x40) horizontal(y0 + height / 2);
    }
}

// Models the character standing on y = 0, facing +Z, with its arms straight out to match the rest
// places in Bones. Parts overlap freely and are not joined; small differences in size decide which
// one shows on top.
Mesh Build(const Look& look) {
    Mesh m;
    const V3 head{0, 1.89f, 0};
    const float headR = 0.245f;
    // Jersey, trim bands and number share this weighting, so they bend together at the waist.
    // Below y 1.0 they follow the hips and above 1.22 the spine.
    const Weigh torsoWeigh = Along(Hips, Spine, {0, 1.0f, 0}, {0, 1.22f, 0});
    const Weigh headWeigh = Rigid(Head);

    // Torso: the jersey, shorts over its lower part, a waistband, a collar and (some looks) stripes.
    const V3 chest{0, 1.27f, 0};
    const V3 torso{0.25f, 0.36f, 0.185f};
    auto torsoAt = [&](float y, float grow) { // half widths of the torso's plan at height y
        // The ellipse equation solved for the scale of the cross-section. At y 1.08 it gives about
        // 0.85, so with 0.018 of growth the waistband is roughly 0.230 by 0.175. Above or below
        // the torso the scale is held at 0 and only `grow` is left.
        float k = std::sqrt(std::max(0.0f, 1 - (y - chest.y) * (y - chest.y) / (torso.y * torso.y)));
        return std::pair<float, float>{torso.x * k + grow, torso.z * k + grow};
    };
    Ellipsoid(m, chest, torso, Flat(look.jersey), torsoWeigh, 16, 10);
    // Stops at latitude 70, near y 1.15, where the surface has already passed inside the jersey,
    // so the open edge is hidden.
    Ellipsoid(m, {0, 0.99f, 0}, {0.245f, 0.17f, 0.19f}, Flat(look.shorts), Rigid(Hips), 16, 8, -90, 70);
    {
        auto [rx, rz] = torsoAt(1.08f, 0.018f);
        Band(m, {0, 1.08f, 0}, rx, rz, 0.022f, Flat(look.trim), torsoWeigh);
        auto [cx, cz] = torsoAt(1.585f, 0.0f);
        Band(m, {0, 1.585f, 0}, cx + 0.02f, cz + 0.02f, 0.03f, Flat(look.trim), torsoWeigh, 16);
        if (look.stripes)
            for (float y : {1.3f, 1.4f}) {
                auto [sx, sz] = torsoAt(y, 0.012f);
                Band(m, {0, y, 0}, sx, sz, 0.018f, Flat(look.trim), torsoWeigh);
            }
    }
    // Neck.
    Capsule(m, {0, 1.56f, 0}, {0, 1.72f, 0}, 0.075f, 0.07f, Flat(look.skin), Along(Spine, Head, {0, 1.6f, 0}, {0, 1.7f, 0}), 10);

    // Arms: short sleeves over bare arms, and big round hands (gloves or skin).
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const int arm = side < 0 ? LeftArm : RightArm, fore = side < 0 ? LeftForeArm : RightForeArm;
        const V3 shoulder{0.21f * s, 1.55f, 0}, elbow{0.52f * s, 1.55f, 0}, wrist{0.77f * s, 1.55f, 0};
        // Blends across the elbow, from x 0.42 to x 0.56, with an even split at 0.49. Multiplying
        // by `s` mirrors the line for the other arm.
        const Weigh upper = Along(arm, fore, {0.42f * s, 1.55f, 0}, {0.56f * s, 1.55f, 0});
        Capsule(m, shoulder, {0.35f * s, 1.55f, 0}, 0.1f, 0.088f, Flat(look.jersey), Rigid(arm));
        Torus(m, {0.375f * s, 1.55f, 0}, {1, 0, 0}, 0.082f, 0.016f, Flat(look.trim), Rigid(arm), 14, 5);
        Capsule(m, {0.3f * s, 1.55f, 0}, elbow, 0.07f, 0.064f, Flat(look.skin), upper);
        // Uses the same weighting as the upper piece, so the vertices of both that meet at the
        // elbow move alike and no gap opens when it bends.
        Capsule(m, elbow, wrist, 0.063f, 0.056f, Flat(look.skin), upper);
        Ellipsoid(m, {0.84f * s, 1.55f, 0.01f}, {0.1f, 0.095f, 0.1f}, Flat(look.gloves ? look.accent : look.skin),
                  Rigid(fore), 10, 7);
        if (look.gloves) Torus(m, {0.76f * s, 1.55f, 0}, {1, 0, 0}, 0.07f, 0.025f, Flat(look.trim), Rigid(fore), 12, 6);
        if (look.wristBands)
            Torus(m, {0.71f * s, 1.55f, 0}, {1, 0, 0}, 0.06f, 0.028f, Flat(look.accent), Rigid(fore), 12, 6);
    }

    // Legs: shorts legs over the thighs, socks over the shins, chunky shoes.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const int up = side < 0 ? LeftUpLeg : RightUpLeg, low = side < 0 ? LeftLeg : RightLeg;
        // Runs downwards from y 0.55 to 0.4 around the knee bone at 0.45. Thigh and shin share it
        // for the same reason as the two arm pieces.
        const Weigh knee = Along(up, low, {0.12f * s, 0.55f, 0}, {0.12f * s, 0.4f, 0});
        Capsule(m, {0.12f * s, 0.93f, 0}, {0.125f * s, 0.7f, 0}, 0.115f, 0.11f, Flat(look.shorts), Rigid(up));
        Capsule(m, {0.12f * s, 0.8f, 0}, {0.12f * s, 0.46f, 0}, 0.085f, 0.075f, Flat(look.skin), knee);
        Capsule(m, {0.12f * s, 0.45f, 0}, {0.12f * s, 0.28f, 0}, 0.07f, 0.066f, Flat(look.skin), knee);
        Capsule(m, {0.12f * s, 0.3f, 0}, {0.12f * s, 0.12f, 0}, 0.072f, 0.07f, Flat(look.socks), Rigid(low));
        // The skeleton has no foot bone, so the shoe follows the lower leg stiffly. Paint is asked
        // once per vertex: the lowest three of the eight rows lie below y 0.035 and take the trim
        // colour as a sole, and the colour blends into the next row.
        Ellipsoid(m, {0.12f * s, 0.075f, 0.05f}, {0.095f, 0.075f, 0.16f},
                  [&](V3 p) { return p.y < 0.035f ? look.trim : look.shoes; }, Rigid(low), 10, 7);
    }

    // Head and face.
    if (look.robotHead) {
        // Replaces the round head along with its ears, eyes, brows, mouth and nose. The hair and
        // hat code further down still runs, so a robot look must choose styles that add nothing
        // over the box.
        Box(m, head, {0.23f, 0.21f, 0.21f}, Flat(look.skin), headWeigh);
        Ellipsoid(m, head + V3{0, 0.02f, 0.2f}, {0.19f, 0.07f, 0.03f}, Flat(look.accent), headWeigh, 14, 6);
        Cone(m, head + V3{0, 0.2f, 0}, head + V3{0, 0.36f, 0}, 0.015f, 0.015f, Flat(look.trim), headWeigh, 6);
        Ellipsoid(m, head + V3{0, 0.38f, 0}, {0.045f, 0.045f, 0.045f}, Flat(look.accent), headWeigh, 8, 6);
        for (int side = -1; side <= 1; side += 2)
            Cone(m, head + V3{0.22f * static_cast<float>(side), 0, 0}, head + V3{0.27f * static_cast<float>(side), 0, 0}, 0.07f,
                 0.06f, Flat(look.trim), headWeigh, 10);
    } else {
        Ellipsoid(m, head, {headR, headR * 0.97f, headR * 0.94f}, Flat(look.skin), headWeigh, 16, 10);
        // Ears.
        for (int side = -1; side <= 1; side += 2)
            Ellipsoid(m, head + V3{0.235f * static_cast<float>(side), -0.01f, 0}, {0.035f, 0.055f, 0.04f}, Flat(look.skin),
                      headWeigh, 8, 6);
        const Rgb dark = Hex(0x1C1C28), white = Hex(0xFFFFFF);
        // Either one covers the eyes, so the eyes and brows are left out. When both are set, the
        // dark lens of the shades wins over the accent colour.
        if (look.visor || look.shades) {
            Ellipsoid(m, head + V3{0, 0.03f, 0.2f}, {0.2f, 0.055f, 0.05f}, Flat(look.shades ? dark : look.accent), headWeigh,
                      14, 6);
        } else {
            for (int side = -1; side <= 1; side += 2) {
                const float s = static_cast<float>(side);
                Ellipsoid(m, head + V3{0.085f * s, 0.03f, 0.205f}, {0.042f, 0.058f, 0.03f}, Flat(dark), headWeigh, 10, 6);
                Ellipsoid(m, head + V3{0.072f * s, 0.05f, 0.228f}, {0.013f, 0.013f, 0.01f}, Flat(white), headWeigh, 6, 4);
                // Brows: level, or slanted down towards the nose when angry.
                const float tilt = look.angryBrows ? 0.025f : 0.0f;
                // With a tilt of 0.025 the inner end drops to 0.08 above the head's centre and the
                // outer end rises to 0.135; level brows run from 0.105 to 0.11. A bald look has no
                // hair to match, so its brows are dark.
                Capsule(m, head + V3{0.04f * s, 0.105f - tilt, 0.215f}, head + V3{0.125f * s, 0.11f + tilt, 0.2f}, 0.013f,
                        0.012f, Flat(look.hair_ == Hair::None ? dark : look.hair), headWeigh, 6);
            }
        }
        // Mouth and nose.
        Ellipsoid(m, head + V3{0, -0.085f, 0.215f}, {0.05f, 0.016f, 0.02f}, Flat(Hex(0x8A3040)), headWeigh, 10, 4);
        Ellipsoid(m, head + V3{0, -0.01f, 0.235f}, {0.028f, 0.024f, 0.022f}, Flat(look.skin), headWeigh, 8, 5);
    }

    // Hair, down to the nape at the back.
    const V3 top = head + V3{0, headR * 0.95f, 0};
    // Longitude 180 is straight back, so 95 to 265 covers only the rear half and leaves the face
    // free. The mohawk is left out on purpose of this test, which keeps its neck bare.
    if (look.hair_ == Hair::Short || look.hair_ == Hair::Spiky || look.hair_ == Hair::Ponytail || look.hair_ == Hair::Bun)
        Ellipsoid(m, head + V3{0, 0.0f, -0.02f}, {0.255f, 0.245f, 0.245f}, Flat(look.hair), headWeigh, 10, 6, -62, 20, 95, 265);
    switch (look.hair_) {
    case Hair::None: break;
    case Hair::Short: Ellipsoid(m, head + V3{0, 0.055f, -0.025f}, {0.258f, 0.215f, 0.25f}, Flat(look.hair), headWeigh, 16, 6, -10, 90); break;
    case Hair::Spiky:
        Ellipsoid(m, head + V3{0, 0.05f, -0.03f}, {0.255f, 0.21f, 0.245f}, Flat(look.hair), headWeigh, 16, 8, -10, 90);
        for (int i = 0; i < 7; ++i) {
            // Fans the seven spikes from -1.26 to 1.26 radians around the middle one, which stands
            // at angle 0.
            float a = (static_cast<float>(i) - 3) * 0.42f;
            V3 root = head + V3{0.17f * std::sin(a), 0.17f, -0.04f + 0.08f * std::cos(a) - 0.06f};
            V3 tip = root + V3{0.1f * std::sin(a), 0.16f, -0.08f};
            Cone(m, root, tip, 0.07f, 0.0f, Flat(look.hair), headWeigh, 8);
        }
        break;
    case Hair::Mohawk:
        // Starts at latitude 20, higher than the other styles, so the hair sits only on the crown
        // of the head. The spikes take the accent colour instead of the hair colour.
        Ellipsoid(m, head + V3{0, 0.05f, -0.03f}, {0.25f, 0.205f, 0.24f}, Flat(look.hair), headWeigh, 16, 6, 20, 90);
        for (int i = 0; i < 5; ++i) {
            float a = (static_cast<float>(i) - 1.5f) * 0.5f;
            V3 root = head + V3{0, 0.2f * std::cos(a), 0.2f * std::sin(a)};
            Cone(m, root, root + V3{0, 0.17f * std::cos(a), 0.17f * std::sin(a) - 0.05f}, 0.05f, 0.0f, Flat(look.accent),
                 headWeigh, 8);
        }
        break;
    case Hair::Ponytail:
        Ellipsoid(m, head + V3{0, 0.055f, -0.025f}, {0.26f, 0.215f, 0.25f}, Flat(look.hair), headWeigh, 16, 6, -10, 90);
        Ellipsoid(m, head + V3{0, 0.12f, -0.27f}, {0.06f, 0.06f, 0.06f}, Flat(look.accent), headWeigh, 8, 6);
        Capsule(m, head + V3{0, 0.08f, -0.3f}, head + V3{0, -0.2f, -0.36f}, 0.075f, 0.03f, Flat(look.hair), headWeigh, 10);
        break;
    case Hair::Bun:
        Ellipsoid(m, head + V3{0, 0.055f, -0.025f}, {0.258f, 0.215f, 0.25f}, Flat(look.hair), headWeigh, 16, 6, -10, 90);
        Ellipsoid(m, top + V3{0, 0.05f, -0.06f}, {0.11f, 0.1f, 0.11f}, Flat(look.hair), headWeigh, 12, 8);
        break;
    }

    // Headgear.
    switch (look.hat) {
    case Hat::None: break;
    case Hat::Cap:
    case Hat::BackwardsCap: {
        // Both caps are one shape; the sign only decides whether the peak sticks out to the front
        // or to the back.
        const float dir = look.hat == Hat::Cap ? 1.0f : -1.0f;
        // Slightly larger than the short hair beneath it, 0.262 against 0.258, so the hair does
        // not show through. Taller styles would poke out, and the looks pair hats only with short
        // hair or none.
        Ellipsoid(m, head + V3{0, 0.06f, 0}, {0.262f, 0.22f, 0.262f}, Flat(look.accent), headWeigh, 16, 6, 0, 90);
        Ellipsoid(m, head + V3{0, 0.065f, 0.25f * dir}, {0.19f, 0.018f, 0.16f}, Flat(look.trim), headWeigh, 14, 4);
        Ellipsoid(m, top + V3{0, 0.02f, 0}, {0.025f, 0.02f, 0.025f}, Flat(look.trim), headWeigh, 6, 4);
        break;
    }
    case Hat::Beanie:
        Ellipsoid(m, head + V3{0, 0.07f, 0}, {0.265f, 0.24f, 0.265f}, Flat(look.accent), headWeigh, 16, 6, 0, 90);
        Torus(m, head + V3{0, 0.08f, 0}, {0, 1, 0}, 0.255f, 0.04f, Flat(look.trim), headWeigh, 16, 5);
        Ellipsoid(m, top + V3{0, 0.1f, 0}, {0.08f, 0.08f, 0.08f}, Flat(look.trim), headWeigh, 10, 8);
        break;
    case Hat::Visor:
        Torus(m, head + V3{0, 0.1f, 0}, {0, 1, 0}, 0.245f, 0.03f, Flat(look.accent), headWeigh, 16, 5);
        Ellipsoid(m, head + V3{0, 0.1f, 0.27f}, {0.19f, 0.016f, 0.14f}, Flat(look.accent), headWeigh, 14, 4);
        break;
    case Hat::Crown: {
        const V3 base = head + V3{0, 0.17f, -0.01f};
        const Rgb gold = look.accent;
        Cone(m, base, base + V3{0, 0.09f, 0}, 0.17f, 0.19f, Flat(gold), headWeigh, 16);
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) / 6 * 2 * Pi;
            V3 p = base + V3{0.17f * std::sin(a), 0.09f, 0.17f * std::cos(a)};
            Cone(m, p, p + V3{0.02f * std::sin(a), 0.12f, 0.02f * std::cos(a)}, 0.045f, 0.0f, Flat(gold), headWeigh, 6);
            Ellipsoid(m, p + V3{0.02f * std::sin(a), 0.13f, 0.02f * std::cos(a)}, {0.02f, 0.02f, 0.02f}, Flat(gold), headWeigh,
                      6, 4);
            // Half a radian is about 29 degrees, so the jewels sit almost midway between points
            // that are 60 degrees apart.
            Ellipsoid(m, base + V3{0.18f * std::sin(a + 0.5f), 0.045f, 0.18f * std::cos(a + 0.5f)}, {0.028f, 0.028f, 0.02f},
                      Flat(look.trim), headWeigh, 6, 4);
        }
        break;
    }
    case Hat::Headguard:
        Ellipsoid(m, head + V3{0, 0.05f, -0.01f}, {0.27f, 0.24f, 0.26f}, Flat(look.accent), headWeigh, 16, 6, 5, 90);
        for (int side = -1; side <= 1; side += 2)
            Ellipsoid(m, head + V3{0.235f * static_cast<float>(side), -0.02f, 0}, {0.06f, 0.1f, 0.1f}, Flat(look.accent),
                      headWeigh, 10, 6);
        Torus(m, head + V3{0, 0.06f, 0}, {0, 1, 0}, 0.255f, 0.03f, Flat(look.trim), headWeigh, 16, 5);
        break;
    case Hat::Antenna: break; // the robot's head carries its own
    }
    // The axis leans forwards, which lowers the front of the ring by about 0.03 and raises the
    // back by as much.
    if (look.headband) Torus(m, head + V3{0, 0.1f, 0}, {0, 1, 0.12f}, 0.245f, 0.032f, Flat(look.accent), headWeigh, 16, 5);
    // The tips of the crown reach about 0.41 above the head's centre. The usual halo height of
    // 0.37 would cut through them, so a crown lifts it to about 0.47.
    if (look.halo) Torus(m, top + V3{0, look.hat == Hat::Crown ? 0.24f : 0.14f, 0}, {0, 1, 0}, 0.19f, 0.022f, Flat(Hex(0xFFF2A0)),
                         headWeigh, 20, 6);
    // Zero is a real number and is drawn; only negative values leave the back empty. The digits
    // sit where the torso weighting is almost wholly the spine's, so they keep their shape when
    // the waist bends.
    if (look.number >= 0) Number(m, look.number, look.trim, torsoWeigh);
    return m;
}

// The order of this table is the order of LookNames and of the files WriteAll writes.
std::vector<Look> Looks() {
    const Rgb white = Hex(0xF4F4F8), black = Hex(0x26262E), tan = Hex(0xF2C29B), brown = Hex(0x8C5A3C),
              dark = Hex(0x5A3A28);
    std::vector<Look> looks;
    auto add = [&](Look l) { looks.push_back(std::move(l)); return &looks.back(); };
    Look l;
    // Common.
    l = {};
    l.name = "Classic", l.jersey = Hex(0x2F7BFF), l.trim = white, l.shorts = Hex(0x1D3E8C), l.skin = tan, l.hair = Hex(0x4A2E1E),
    l.shoes = white, l.socks = white, l.accent = Hex(0x2F7BFF), l.number = 7;
    // Passes a copy, so `l` can be filled again without touching the look already stored.
    add(l);
    l = {};
    l.name = "Crimson", l.jersey = Hex(0x30303C), l.trim = Hex(0xE0307A), l.shorts = Hex(0x30303C), l.skin = brown,
    l.hair = Hex(0xC2185B), l.hair_ = Hair::Spiky, l.shoes = Hex(0xE0307A), l.socks = black, l.accent = Hex(0xE0307A),
    l.number = 3, l.wristBands = true;
    add(l);
    l = {};
    l.name = "Lime", l.jersey = Hex(0x8EDB2C), l.trim = Hex(0x1E3A12), l.shorts = Hex(0x1E3A12), l.skin = tan,
    l.hair = Hex(0x2B1B12), l.shoes = Hex(0x1E3A12), l.socks = white, l.accent = white, l.hat = Hat::BackwardsCap,
    l.number = 11;
    add(l);
    l = {};
    l.name = "Sunny", l.jersey = Hex(0xFFD23C), l.trim = Hex(0xFF8A1E), l.shorts = white, l.skin = tan, l.hair = Hex(0xE8B04A),
    l.shoes = Hex(0xFF8A1E), l.socks = white, l.accent = Hex(0xFF8A1E), l.hat = Hat::Visor, l.shades = true, l.number = 5;
    add(l);
    l = {};
    l.name = "Violet", l.jersey = Hex(0x8A4FE0), l.trim = white, l.shorts = Hex(0x4B2A8A), l.skin = dark, l.hair = Hex(0x1A1020),
    l.hair_ = Hair::Ponytail, l.shoes = white, l.socks = Hex(0x8A4FE0), l.accent = Hex(0xFFC0F0), l.headband = true, l.number = 9;
    add(l);
    // Chest.
    l = {};
    l.name = "Boxer", l.jersey = white, l.trim = Hex(0xFFC830), l.shorts = Hex(0x1E5BD8), l.skin = brown, l.hair = black,
    l.hair_ = Hair::None, l.shoes = white, l.socks = white, l.accent = Hex(0x1E5BD8), l.hat = Hat::Headguard, l.gloves = true;
    add(l);
    l = {};
    l.name = "Frost", l.jersey = Hex(0xBFE8FF), l.trim = Hex(0x3E8EDE), l.shorts = Hex(0x3E8EDE), l.skin = Hex(0xF7DCCB),
    l.hair = Hex(0xE8F6FF), l.shoes = Hex(0x3E8EDE), l.socks = white, l.accent = Hex(0x3E8EDE), l.hat = Hat::Beanie,
    l.stripes = true, l.number = 22;
    add(l);
    l = {};
    l.name = "Mint", l.jersey = Hex(0x5FE3B8), l.trim = Hex(0x0E6E5A), l.shorts = white, l.skin = tan, l.hair = Hex(0x6B3A1E),
    l.hair_ = Hair::Bun, l.shoes = Hex(0x0E6E5A), l.socks = white, l.accent = white, l.wristBands = true, l.headband = true,
    l.number = 14;
    add(l);
    l = {};
    l.name = "Shadow", l.jersey = Hex(0x2A2638), l.trim = Hex(0x8F7CFF), l.shorts = Hex(0x1A1824), l.skin = Hex(0xC99878),
    l.hair = Hex(0x15131C), l.hair_ = Hair::Spiky, l.shoes = Hex(0x15131C), l.socks = Hex(0x2A2638), l.accent = Hex(0x15131C),
    l.visor = true, l.headband = true, l.wristBands = true, l.number = 0;
    add(l);
    // Epic.
    l = {};
    l.name = "Golden", l.jersey = Hex(0xFFC21A), l.trim = white, l.shorts = Hex(0xD99A00), l.skin = tan, l.hair = Hex(0x3A2414),
    l.shoes = Hex(0xFFE07A), l.socks = Hex(0xFFC21A), l.accent = Hex(0xFFD54A), l.hat = Hat::Crown, l.halo = true, l.number = 1;
    add(l);
    l = {};
    l.name = "Robot", l.jersey = Hex(0x9AA6B8), l.trim = Hex(0x4A5568), l.shorts = Hex(0x4A5568), l.skin = Hex(0xC8D2E0),
    l.hair_ = Hair::None, l.shoes = Hex(0x4A5568), l.socks = Hex(0x4A5568), l.accent = Hex(0x38F0FF), l.hat = Hat::Antenna,
    l.robotHead = true, l.gloves = true, l.number = 42;
    add(l);
    l = {};
    l.name = "Royal", l.jersey = Hex(0x5B2ECC), l.trim = Hex(0xFFD54A), l.shorts = Hex(0x3A1C8A), l.skin = tan,
    l.hair = Hex(0xF0E2C0), l.hair_ = Hair::Short, l.shoes = Hex(0xFFD54A), l.socks = white, l.accent = Hex(0xFFD54A),
    l.hat = Hat::Crown, l.halo = true, l.wristBands = true, l.stripes = true, l.number = 10;
    add(l);
    // The opponent's team: red and black, a mohawk, a scowl.
    l = {};
    l.name = "Opponent", l.jersey = Hex(0xE8402E), l.trim = Hex(0x1E1E24), l.shorts = Hex(0x1E1E24), l.skin = Hex(0xE0AC84),
    l.hair = Hex(0x1E1E24), l.hair_ = Hair::Mohawk, l.shoes = Hex(0x1E1E24), l.socks = Hex(0xE8402E), l.accent = Hex(0xFFB020),
    l.headband = false, l.wristBands = true, l.angryBrows = true, l.number = 8;
    add(l);
    return looks;
}

using gltf_buffers::Accessor;
using gltf_buffers::View;

// Needs a mesh with at least one vertex, since the bounds start from the first position. Returns
// false when the library cannot write the file.
bool Write(const Mesh& m, const std::string& name, const std::filesystem::path& file) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "velmora_models";
    model.buffers.emplace_back();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const int array = TINYGLTF_TARGET_ARRAY_BUFFER;
    primitive.attributes["POSITION"] = Accessor(model, View(model, m.positions.data(), m.positions.size() * sizeof(V3), array),
                                                TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, m.positions.size());
    // glTF requires the bounds of the position data to be stored with its accessor.
    V3 lo = m.positions.front(), hi = m.positions.front();
    for (const V3& p : m.positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // The position accessor must still be the last one in the model here, so this has to come
    // before the normals are added.
    model.accessors.back().minValues = {lo.x, lo.y, lo.z};
    model.accessors.back().maxValues = {hi.x, hi.y, hi.z};
    primitive.attributes["NORMAL"] = Accessor(model, View(model, m.normals.data(), m.normals.size() * sizeof(V3), array),
                                              TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, m.normals.size());
    primitive.attributes["COLOR_0"] = Accessor(model, View(model, m.colors.data(), m.colors.size() * sizeof(float), array),
                                               TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, m.colors.size() / 4);
    primitive.attributes["JOINTS_0"] = Accessor(model, View(model, m.joints.data(), m.joints.size(), array),
                                                TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, m.joints.size() / 4);
    primitive.attributes["WEIGHTS_0"] = Accessor(model, View(model, m.weights.data(), m.weights.size() * sizeof(float), array),
                                                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, m.weights.size() / 4);
    // The index data gets a target of its own, because glTF keeps vertex and index views apart,
    // and its component type must match the 16-bit indices of Mesh.
    primitive.indices = Accessor(model,
                                 View(model, m.indices.data(), m.indices.size() * sizeof(std::uint16_t),
                                      TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, m.indices.size());
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);

    // Node 0 holds the mesh and its skin; the bones follow, each placed relative to its parent.
    tinygltf::Node body;
    body.name = name;
    body.mesh = 0;
    body.skin = 0;
    // The body has to go in first: the bone loop takes node 0 as used and gives bone b the node
    // number 1 + b.
    model.nodes.push_back(body);
    tinygltf::Skin skin;
    skin.name = "Skeleton";
    std::vector<float> inverseBind;
    for (int b = 0; b < BoneCount; ++b) {
        const BoneInfo& bone = Bones[static_cast<std::size_t>(b)];
        tinygltf::Node node;
        node.name = bone.name;
        // Subtracting the places is enough because no bone is rotated at rest. The left forearm at
        // x -0.52 under an arm at -0.22 gets the local offset -0.30.
        V3 local = bone.parent < 0 ? bone.at : bone.at - Bones[static_cast<std::size_t>(bone.parent)].at;
        node.translation = {local.x, local.y, local.z};
        // The file's own pose, shown where no skeleton moves the model (the shop): arms down and a
        // little forward, elbows bent.
        const double arm = 0.62, fore = 0.2; // sin of half the angle
        // Quaternions are stored as x, y, z, w and must have length 1, so w is what the other
        // parts leave over; 0.0064 is 0.08 squared. The pose sits only on the nodes, while the
        // vertices and inverse bind matrices keep the arms straight out.
        if (b == LeftArm) node.rotation = {0.08, 0, arm, std::sqrt(1 - arm * arm - 0.0064)};
        if (b == RightArm) node.rotation = {0.08, 0, -arm, std::sqrt(1 - arm * arm - 0.0064)};
        // A half-angle sine of 0.2 turns the forearm by about 23 degrees, measured from the
        // already turned upper arm. The two sides take opposite signs to mirror each other.
        if (b == LeftForeArm) node.rotation = {0, -fore, 0, std::sqrt(1 - fore * fore)};
        if (b == RightForeArm) node.rotation = {0, fore, 0, std::sqrt(1 - fore * fore)};
        for (int c = 0; c < BoneCount; ++c)
            if (Bones[static_cast<std::size_t>(c)].parent == b) node.children.push_back(1 + c);
        model.nodes.push_back(node);
        // Joint numbers in the vertices index this list, not the nodes, so it must be filled in
        // enum order.
        skin.joints.push_back(1 + b);
        // Bones are unrotated at rest: the inverse bind matrix only moves the bone's place to the origin.
        const float m4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -bone.at.x, -bone.at.y, -bone.at.z, 1};
        // glTF matrices are stored column by column, which puts the translation in the last four
        // numbers.
        inverseBind.insert(inverseBind.end(), m4, m4 + 16);
    }
    // Node 1 is the hips, the root of the bone tree.
    skin.skeleton = 1;
    // Passes no buffer target, as these matrices are neither vertex nor index data.
    skin.inverseBindMatrices = Accessor(model, View(model, inverseBind.data(), inverseBind.size() * sizeof(float), 0),
                                        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, BoneCount);
    model.skins.push_back(skin);
    tinygltf::Scene scene;
    // Lists the body and the hips as roots; the other bones come into the scene as children of the
    // hips.
    scene.nodes = {0, 1};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    // Creates missing folders first, so the caller's output folder need not exist yet. This call
    // reports trouble by throwing, not through the return value.
    std::filesystem::create_directories(file.parent_path());
    tinygltf::TinyGLTF writer;
    // The flags embed the buffer in the file and write indented JSON rather than the binary form,
    // so each character is one self-contained text file.
    return writer.WriteGltfSceneToFile(&model, file.string(), false, true, true, false);
}

} // namespace

// Builds the whole table afresh for each call and returns copies of the names, so the result does
// not depend on anything kept here.
std::vector<std::string> LookNames() {
    std::vector<std::string> names;
    for (const Look& l : Looks()) names.push_back(l.name);
    return names;
}

// Stops at the first file that cannot be written and leaves the ones before it in place. `error`
// is set only in that case and is not cleared on success.
bool WriteAll(const std::filesystem::path& folder, std::string& error) {
    for (const Look& look : Looks()) {
        const std::filesystem::path file = folder / "Characters" / (look.name + ".gltf");
        if (!Write(Build(look), look.name, file)) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

} // namespace characters
