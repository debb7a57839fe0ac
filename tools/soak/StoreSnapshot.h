#pragma once
// The progress values a soak run saves, read from a preferences store in one text form per key
// ("absent", "int:N", "float:F", "text:T"), so that a value reported after a flush can be compared
// with what a later process finds in the file. Shared by velmora-soak and the durability test.
// Besides the level, the bank and the tutorial, every skin of the content (its ownership and its
// tokens from chest prizes) and the price steps of the rarities.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferencesStore.h"

namespace soak {

// Raised by one per flush, so every flush commits a value of its own (see velmora-soak --flush-log).
inline constexpr const char* FlushCounterKey = "vlm.soak.flushes";

inline std::vector<std::string> MakeSnapshotKeys() {
    std::vector<std::string> keys = {
        "vlm.level", "vlm.zone", "vlm.resource.Coin", "vlm.resource.Key", "vlm.resource.Gem", "vlm.currentSkin",
        "vlm.tutorialDragToMove", "vlm.tutorialSwipeToShoot", "vlm.tutorialBallCapture", "vlm.tutorialSwipeToAttack",
        FlushCounterKey};
    std::vector<std::string> skins;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELMORA_DATA_DIR) / "assets" / "skins"))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            const auto asset = nlohmann::json::parse(in, nullptr, false);
            if (asset.is_object() && asset.value("type", "") == "Skin") skins.push_back(entry.path().stem().string());
        }
    std::sort(skins.begin(), skins.end());
    for (const auto& skin : skins) {
        keys.push_back("vlm.unlockedSkin" + skin);
        keys.push_back("vlm.skinUnlockTokens" + skin);
    }
    for (const char* rarity : {"Common", "Epic", "Chest"}) keys.push_back(std::string("vlm.skinPriceMultiplier") + rarity);
    return keys;
}

inline const std::vector<std::string>& SnapshotKeys() {
    static const std::vector<std::string> keys = MakeSnapshotKeys();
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
