#pragma once
// Which pairs of object layers collide (and report trigger contacts). Symmetric; every pair
// collides until told otherwise. The physics world loads it from the data root's layers.json:
//   {"layers": {"Default": 0, "Floor": 8, ...},
//    "ignoreCollisions": [["Ball", "Player"], ["Ragdoll", 9], ...]}
// Each entry of "ignoreCollisions" names two layers (by name or number) that never touch.
// Queries (ray casts, overlaps) do not use the matrix; they take a layer mask.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class CollisionMatrix {
public:
    static constexpr int LayerCount = 32;

    CollisionMatrix();

    bool Collides(int layerA, int layerB) const;
    void SetCollides(int layerA, int layerB, bool collides);
    // Every pair collides again.
    void Reset();
    // Bumped by every change; the world refilters its pairs when it moves.
    std::uint32_t Version() const { return _version; }

    // Reads "ignoreCollisions" of a layers file (layer names must already be known to Layers).
    // A malformed entry is reported through the log with the file, the field and the problem, and skipped.
    // A missing file or key leaves the matrix as it is. Returns false when something was reported.
    bool Load(const std::filesystem::path& file);
    bool Load(const nlohmann::json& json, const std::string& fileName);

private:
    std::array<std::uint32_t, LayerCount> _rows{};
    std::uint32_t _version = 0;
};

} // namespace engine
