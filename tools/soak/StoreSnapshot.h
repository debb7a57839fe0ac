#pragma once
// The progress values a soak run saves, read from a preferences store in one text form per key
// ("absent", "int:N", "float:F", "text:T"), so that a value reported after a flush can be compared
// with what a later process finds in the file. Shared by velmora-soak and the durability test.

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"

namespace soak {

// Raised by one per flush, so every flush commits a value of its own (see velmora-soak --flush-log).
inline constexpr const char* FlushCounterKey = "vlm.soak.flushes";

inline const std::vector<std::string>& SnapshotKeys() {
    static const std::vector<std::string> keys = {
        "vlm.level", "vlm.zone", "vlm.resource.Coin", "vlm.resource.Key", "vlm.resource.Gem", "vlm.currentSkin",
        "vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture", "vlm.tutorialSwipeToAttack",
        FlushCounterKey};
    return keys;
}

inline std::string StoredValue(const engine::PreferencesStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "absent";
    if (store.GetInt64(key, 1) == store.GetInt64(key, 2)) return fmt::format("int:{}", store.GetInt64(key));
    if (store.GetFloat(key, 1.0f) == store.GetFloat(key, 2.0f)) return fmt::format("float:{}", store.GetFloat(key));
    return "text:" + store.GetString(key);
}

inline nlohmann::json Snapshot(const engine::PreferencesStore& store) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& key : SnapshotKeys()) values[key] = StoredValue(store, key);
    return values;
}

} // namespace soak
