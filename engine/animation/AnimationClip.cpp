/*
 * Prepares keyframe tracks once at load and then samples them by time. Loading rejects negative
 * times, sorts the keys, normalizes the rotations and fills in a missing length. Sampling finds
 * the two keys around a time by binary search and blends them, so it depends on the sorting done
 * at load.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/DataError.h"
#include "engine/tween/TweenValue.h"

namespace engine {

namespace {

// Stable, so keys with equal times keep their authored order; between other keys, such a pair
// makes the value jump at that time.
template <typename Key> void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `t` and the blend between them.
template <typename Key>
const Key* Around(const std::vector<Key>& keys, float t, const Key*& next, float& blend) {
    // Needs at least one key; Sample skips empty lists. Times outside the keys hold the first or
    // last value, with both keys the same and a blend of 0.
    if (t <= keys.front().time || keys.size() == 1) {
        next = &keys.front();
        blend = 0;
        return &keys.front();
    }
    if (t >= keys.back().time) {
        next = &keys.back();
        blend = 0;
        return &keys.back();
    }
    // Here `t` lies strictly between the first and last times, so the search finds a key that has
    // another before it. With keys at 0 and 0.6, t = 0.15 gives a blend of 0.25.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key* b = &*it;
    const Key* a = &*(it - 1);
    float span = b->time - a->time;
    blend = span > 0 ? (t - a->time) / span : 0;
    next = b;
    return a;
}

Vector3 SampleVector(const std::vector<Vector3Key>& keys, float t) {
    const Vector3Key* b;
    float blend;
    const Vector3Key* a = Around(keys, t, b, blend);
    return a->value + (b->value - a->value) * blend;
}

Quaternion SampleRotation(const std::vector<RotationKey>& keys, float t) {
    const RotationKey* b;
    float blend;
    const RotationKey* a = Around(keys, t, b, blend);
    return TweenValue<Quaternion>::Lerp(a->value, b->value, blend);
}

} // namespace

BonePose AnimationClip::Sample(std::size_t index, float seconds) const {
    BonePose pose;
    if (index >= tracks.size()) return pose;
    const BoneTrack& track = tracks[index];
    if (!track.position.empty()) pose.position = SampleVector(track.position, seconds);
    if (!track.rotation.empty()) pose.rotation = SampleRotation(track.rotation, seconds);
    if (!track.scale.empty()) pose.scale = SampleVector(track.scale, seconds);
    return pose;
}

void AnimationClip::OnLoaded() {
    float last = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        BoneTrack& track = tracks[i];
        // Runs before the sorting, so the key number in the error path is the authored position.
        auto check = [&](const auto& keys, const char* part) {
            for (std::size_t k = 0; k < keys.size(); ++k) {
                if (keys[k].time < 0)
                    throw DataError(SourceFile(), fmt::format("/tracks/{}/{}/{}/time", i, part, k),
                                    "a key time cannot be negative");
                last = std::max(last, keys[k].time);
            }
        };
        check(track.position, "position");
        check(track.rotation, "rotation");
        check(track.scale, "scale");
        SortKeys(track.position);
        SortKeys(track.rotation);
        SortKeys(track.scale);
        for (RotationKey& key : track.rotation)
            key.value = math::NormalizeQ(key.value);
    }
    if (length <= 0) length = last;
}

} // namespace engine
