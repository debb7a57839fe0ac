// The progression's authored data: the shipped skins and offers, and bad skin and offer assets.

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/boot/GameApplication.h"
#include "game/meta/offers/OffersConfig.h"
#include "game/meta/skins/SkinsConfig.h"

namespace Velmora {
namespace {

// Runs against the game's real data folder, so an edit to the shipped skins or offers can fail it
// without any code change.
TEST(ProgressDataTest, TheShippedSkinsCoverEveryRarityWithAModelEach) {
    RegisterGameTypesOnce();
    // Opened before the load, so that errors logged while the assets are read are counted below.
    engine::ScopedLogCapture log;
    engine::AssetDatabase assets(VELMORA_DATA_DIR, engine::TypeRegistry::Global());
    auto config = assets.Load<SkinsConfig>("SkinsConfig");
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 0u);
    ASSERT_GE(config->skins.size(), 12u);
    ASSERT_NE(config->defaultSkin, nullptr);
    EXPECT_EQ(config->defaultSkin->rarity, Rarity::Common);
    // Sets drop repeats: the model count equals the skin count only if no two skins share a mesh.
    std::set<Rarity> rarities;
    std::set<std::string> models;
    for (const auto& skin : config->skins) {
        rarities.insert(skin->rarity);
        ASSERT_NE(skin->graphics, nullptr) << skin->Name();
        // Each skin wears a character model of its own, skinned to the character's bones.
        std::string mesh;
        // A template without components gives an empty array. The mesh then stays empty and fails
        // the prefix check below instead of throwing here.
        for (const auto& c : skin->graphics->Description().value("components", nlohmann::json::array()))
            if (c.value("type", "") == "SkinnedMeshRenderer") mesh = c.value("mesh", "");
        // rfind with position 0 can match only at the start, so this is a "begins with" test.
        EXPECT_EQ(mesh.rfind("models/Characters/", 0), 0u) << skin->Name() << ": " << mesh;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(VELMORA_DATA_DIR) + "/" + mesh)) << mesh;
        models.insert(mesh);
    }
    EXPECT_EQ(models.size(), config->skins.size());
    EXPECT_EQ(rarities.size(), 3u);
    auto offers = assets.Load<OffersConfig>("OffersConfig");
    EXPECT_FALSE(offers->offerQueue.empty());
    // The no-ads panel sells nothing yet ("coming soon"): players are never offered it.
    for (OfferType offer : offers->offerQueue) EXPECT_NE(offer, OfferType::NoAds);
    EXPECT_EQ(offers->chestRoomPrizes.size(), 9u);
}

// Covers two outcomes: faults that are logged while the config still loads, and faults that make
// TryLoad throw a DataError.
TEST(ProgressDataTest, BadSkinAndOfferAssetsAreReportedNamingTheAssetAndField) {
    RegisterGameTypesOnce();
    engine::AssetDatabase assets(VELMORA_TEST_DATA_DIR "/progress", engine::TypeRegistry::Global());
    {
        engine::ScopedLogCapture log;
        auto config = assets.Load<SkinsConfig>("DuplicateSkins");
        // The repeated entry is dropped and the first one kept, so one bad line does not lose the
        // whole list.
        EXPECT_EQ(config->skins.size(), 1u);
        // The price field is reported as an error too, yet the config still comes back with a
        // usable 100.
        EXPECT_EQ(config->baseSkinPrice, 100);
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "DuplicateSkins.json: /skins/1: the skin 'FixtureRed' is listed twice"));
        EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "DuplicateSkins.json: /baseSkinPrice"));
    }
    struct Case {
        const char* asset;
        const char* file;
        const char* field;
    };
    // The file named is the one holding the fault: loading UnknownRaritySkins blames
    // FixtureOdd.json. Indexes in the path count from zero, so /offerQueue/1 is the second offer.
    for (const Case& c : {Case{"UnknownRaritySkins", "FixtureOdd.json", "/rarity"}, Case{"UnknownOffer", "UnknownOffer.json", "/offerQueue/1"}}) {
        try {
            assets.TryLoad(c.asset);
            // Reached only when nothing was thrown. It is not fatal, so the other case still runs.
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const engine::DataError& error) {
            EXPECT_NE(error.File().find(c.file), std::string::npos) << error.what();
            EXPECT_NE(error.JsonPath().find(c.field), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Velmora
