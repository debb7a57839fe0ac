// The walkable geometry a level hands the navigation mesh builder (what NavMeshSurface collects from
// a scene's colliders): any vertices, triangles and build settings are built or refused with a
// logged reason. The input is read as: one byte of vertex count, that many float triples, one byte
// choosing the cell size, then the triangle indices as 32-bit integers (any value, in range or not).

#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    template <typename T> bool Take(T& out) {
        if (size - at < sizeof(T)) return false;
        std::memcpy(&out, data + at, sizeof(T));
        at += sizeof(T);
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = [] {
        fuzz::SilenceLog();
        return new engine::Engine(engine::EngineConfig{});
    }();
    Reader in{data, size};
    std::uint8_t count = 0, cell = 0;
    if (!in.Take(count)) return 0;
    std::vector<engine::Vector3> vertices(count);
    for (auto& v : vertices)
        if (!in.Take(v.x) || !in.Take(v.y) || !in.Take(v.z)) return 0;
    if (!in.Take(cell)) return 0;
    std::vector<int> triangles;
    std::int32_t index = 0;
    while (triangles.size() < 3000 && in.Take(index)) triangles.push_back(index);
    engine::NavMeshBuildSettings settings;
    settings.cellSize = cell == 0 ? 0 : 0.05f * static_cast<float>(cell % 20 + 1); // 0 is refused, never divided by
    auto& mesh = engine->GetModule<engine::NavMesh>();
    if (mesh.Build(settings, vertices, triangles, "fuzzed geometry")) {
        engine::Vector3 onMesh;
        mesh.SamplePosition(vertices.front(), 2, onMesh);
    }
    mesh.Clear();
    return 0;
}
