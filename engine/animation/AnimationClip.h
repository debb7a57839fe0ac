#pragma once
// A keyframed animation of local poses of bone objects: per bone (found by its path below the animated
// object, "" for the object itself) optional position, rotation and scale keys, interpolated linearly
// (rotations by the shortest way). Authored as an asset:
//   {"type": "AnimationClip", "length": 1.2, "loop": true,
//    "tracks": [{"path": "Hips/Spine", "rotation": [{"time": 0, "value": [0, 0, 0]},      // Euler degrees
//                                                   {"time": 0.6, "value": [20, 0, 0]}],
//                "position": [{"time": 0, "value": [0, 1, 0]}]}]}
// A length of 0 means the time of the last key. Keys are sorted when loaded; a negative key time is an error.

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/math/Math.h"

namespace engine {

struct Vector3Key {
    float time = 0;
    Vector3 value{0};
};

struct RotationKey {
    float time = 0;
    Quaternion value{1, 0, 0, 0};
};

struct BoneTrack {
    std::string path;
    std::vector<Vector3Key> position;
    std::vector<RotationKey> rotation;
    std::vector<Vector3Key> scale;
};

// A sampled local pose; each part is present only if the track animates it.
struct BonePose {
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
};

class AnimationClip final : public Asset {
public:
    // Authored.
    float length = 0;
    bool loop = false;
    std::vector<BoneTrack> tracks;

    // The pose of track `index` at `seconds` (clamped to the keys; the caller wraps looping time).
    BonePose Sample(std::size_t index, float seconds) const;

    void OnLoaded() override;
};

} // namespace engine
