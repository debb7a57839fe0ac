// The range of one configuration field is stated once, as its registration limit: a value outside it
// is reported with file, field and problem, and the field keeps its default. A rule relating two
// fields is checked after loading: reported the same way, the value stays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/movement/MovementConfig.h"

namespace Velmora {
namespace {

// Built on the first call and then shared by all cases, so the types and their limits are
// registered once.
engine::TypeRegistry& Types() {
    static engine::TypeRegistry types = [] {
        engine::TypeRegistry r;
        RegisterGameplayTypes(r);
        return r;
    }();
    return types;
}

// Loads `fields` as the asset file assets/Config.json, as the game loads it.
template <typename T> std::shared_ptr<T> Read(const char* type, nlohmann::json fields) {
    const auto root =
        std::filesystem::temp_directory_path() / ("velmora-config-limits-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "assets");
    // The type name goes into the JSON beside the fields under test; a field left out of the JSON
    // is simply not set by it.
    fields["type"] = type;
    std::ofstream(root / "assets" / "Config.json") << fields.dump();
    // A new database for each call, so "Config" comes from the file just written and not from an
    // earlier case's load.
    engine::AssetDatabase assets(root.string(), Types());
    std::shared_ptr<T> config = assets.Load<T>("Config");
    std::filesystem::remove_all(root);
    return config;
}

// The configuration type and the field differ from case to case, so each closure does its own
// comparison and the loop only has to run it and look at the log.
struct Case {
    const char* name;
    std::function<void()> load; // reads the asset and checks the value it ends with
    const char* logged;         // the error line's field and problem
};

TEST(ConfigLimits, AValueOutsideItsRangeKeepsTheDefaultAndARelationKeepsTheValue) {
    // Default-constructed configurations supply the expected values, so the cases stay right when
    // a default changes. The closures hold these by reference and must not outlive the test.
    const InputConfig input;
    const MovementConfig movement;
    const BallConfig balls;
    // The messages tell the two kinds of bound apart: "is below 0" still admits 0, while "is not
    // above 0" rejects it, and likewise 90 itself is refused as "not below 90". In the last case 2
    // is accepted as a value of its own and only breaks the relation to the shortest distance of
    // 5, so the field ends as 2 and not as its default.
    const Case cases[] = {
        {"a negative speed",
         [&] {
             EXPECT_EQ(Read<MovementConfig>("MovementConfig", {{"playerSpeed", -5}})->playerSpeed,
                       movement.playerSpeed);
         },
         "/playerSpeed: -5 is below 0"},
        {"a zero swipe time",
         [&] {
             EXPECT_EQ(Read<InputConfig>("InputConfig", {{"swipe", {{"time", 0}}}})->swipe.time,
                       input.swipe.time);
         },
         "/swipe/time: 0 is not above 0"},
        {"a flat launch elevation",
         [&] {
             auto config = Read<InputConfig>("InputConfig",
                                             {{"playerMagnetSystemConfigData", {{"ZYAngleNearBasket", 90}}}});
             EXPECT_EQ(config->playerMagnetSystemConfigData.ZYAngleNearBasket,
                       input.playerMagnetSystemConfigData.ZYAngleNearBasket);
         },
         "/playerMagnetSystemConfigData/ZYAngleNearBasket: 90 is not below 90"},
        {"an empty input queue",
         [&] {
             EXPECT_EQ(Read<InputConfig>("InputConfig", {{"inputQueueSize", 0}})->inputQueueSize,
                       input.inputQueueSize);
         },
         "/inputQueueSize: 0 is below 1"},
        {"a ball without a radius",
         [&] {
             EXPECT_EQ(Read<BallConfig>("BallConfig", {{"ballColliderRadiusInPlayerHands", 0}})
                           ->ballColliderRadiusInPlayerHands,
                       balls.ballColliderRadiusInPlayerHands);
         },
         "/ballColliderRadiusInPlayerHands: 0 is not above 0"},
        {"a swipe longest below its shortest",
         [&] {
             EXPECT_EQ(Read<InputConfig>("InputConfig", {{"swipe", {{"minDistance", 5}, {"maxDistance", 2}}}})
                           ->swipe.maxDistance,
                       2);
         },
         "/swipe/maxDistance: must be at least 5 (found 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each case and before the load, so only the lines of this one load are
        // counted.
        engine::ScopedLogCapture capture;
        c.load();
        std::size_t lines = 0;
        for (const auto& entry : capture.Sink().Entries())
            if (entry.level == engine::LogLevel::Error && entry.message.find(c.logged) != std::string::npos) {
                // The file name must come directly before the field's path, which begins with a
                // slash.
                EXPECT_NE(entry.message.find("Config.json: /"), std::string::npos) << entry.message;
                ++lines;
            }
        // None would mean the broken rule went unreported, two that it was checked in two places.
        EXPECT_EQ(lines, 1u) << "one line per broken rule, naming the file";
    }
}

} // namespace
} // namespace Velmora
