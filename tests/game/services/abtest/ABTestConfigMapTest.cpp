/*
 * Checks how the A/B test map settles on a game configuration. A cohort name read from the
 * preferences store, or a forced variant, selects a variant, and that variant's overrides are
 * merged into a copy of the default configuration. The fixture builds one default and two variants
 * in memory and gives the map a store in a temporary folder, so a test chooses a cohort by writing
 * one key. The last two tests do without the fixture: they cover the name rule for control groups
 * and the way GameConfiguration finds and replaces entries by type.
 */
#include "game/services/abtest/ABTestConfigMap.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PreferencesStore.h"
#include "game/shared/storage/SaveKeys.h"
#include "game/services/abtest/GameConfiguration.h"
#include "ABTestTestSupport.h"
#include "meta/storage/StorageTestSupport.h"

namespace Velmora {
namespace {

using namespace abtesttest;

// The order of the members matters: the store needs the folder's path, the asset database needs
// the type registry, and the tuning assets are added to the database by their own initialisers.
// The store is declared before the map, so it also outlives it.
class ABTestConfigMapTest : public ::testing::Test {
protected:
    ABTestConfigMapTest() {
        _map = Named<ABTestConfigMap>(_assets, "Map");
        _map->defaultConfig = Named<GameConfiguration>(_assets, "ControlConfig");
        _map->defaultConfig->configs = {_ball, _movement};
        _variantA = Named<ConfigVariant>(_assets, "A");
        _variantA->overrides = {Named<MovementTuning>(_assets, "MovementA")};
        _variantB = Named<ConfigVariant>(_assets, "B");
        // The null entry and the shop, which has no counterpart in the default, are there on
        // purpose: a merge has to pass over both and still apply the ball.
        _variantB->overrides = {nullptr, _ballB, _shopB};
        _map->variants = {_variantA, _variantB};
        _map->UsePreferences(&_store);
    }
    // The map is not told of the change. It reads the key again when asked, so a cohort set here
    // counts from the next call on.
    void SetCohort(const std::string& cohort) { _store.SetString(SaveKeys::debugCohort, cohort); }

    storagetest::TempFolder _folder;
    engine::PreferencesStore _store{_folder.StoreFile()};
    engine::TypeRegistry _types;
    engine::AssetDatabase _assets{VELMORA_TEST_DATA_DIR, _types};
    std::shared_ptr<BallTuning> _ball = Named<BallTuning>(_assets, "Ball");
    std::shared_ptr<MovementTuning> _movement = Named<MovementTuning>(_assets, "Movement");
    std::shared_ptr<BallTuning> _ballB = Named<BallTuning>(_assets, "BallB");
    std::shared_ptr<ShopTuning> _shopB = Named<ShopTuning>(_assets, "ShopB"); // no shop in the default
    std::shared_ptr<ABTestConfigMap> _map;
    std::shared_ptr<ConfigVariant> _variantA;
    std::shared_ptr<ConfigVariant> _variantB;
};

TEST_F(ABTestConfigMapTest, WithoutCohortOrForcedVariantTheDefaultConfigurationItselfIsUsed) {
    EXPECT_EQ(_map->GetCohortName(), std::nullopt);
    EXPECT_EQ(_map->CurrentVariant(), nullptr);
    // Compares pointers, not contents: with no variant in force the map returns the default object
    // and makes no copy.
    EXPECT_EQ(_map->GetGameConfig(), _map->defaultConfig);
    SetCohort(""); // an empty cohort is no cohort
    EXPECT_EQ(_map->CurrentVariant(), nullptr);
    EXPECT_EQ(_map->GetGameConfig(), _map->defaultConfig);
}

TEST_F(ABTestConfigMapTest, TheCohortsVariantReplacesTheEntriesOfItsTypesOnly) {
    SetCohort("B");
    EXPECT_EQ(_map->GetCohortName(), "B");
    EXPECT_EQ(_map->CurrentVariant(), _variantB);
    auto config = _map->GetGameConfig();
    ASSERT_NE(config, _map->defaultConfig);
    EXPECT_EQ(config->Name(), "B");
    // B's ball replaces the default's; movement stays the default's; B's shop has no slot and is ignored.
    EXPECT_EQ(config->configs, (std::vector<std::shared_ptr<engine::Asset>>{_ballB, _movement}));
    // The default configuration is never changed.
    EXPECT_EQ(_map->defaultConfig->configs, (std::vector<std::shared_ptr<engine::Asset>>{_ball, _movement}));
    EXPECT_EQ(_map->defaultConfig->Name(), "ControlConfig");
}

// FastBallTuning derives from BallTuning, yet as an override it must not take the place of a plain
// BallTuning entry. With no entry of its exact type it is dropped. Once the default has one at
// index 1, the override lands at index 1 and the plain ball at index 2 stays.
TEST_F(ABTestConfigMapTest, AnOverrideReplacesOnlyAnEntryOfExactlyItsType) {
    auto fast = Named<FastBallTuning>(_assets, "FastBall");
    _variantB->overrides = {fast};
    SetCohort("B");
    EXPECT_EQ(_map->GetGameConfig()->configs, (std::vector<std::shared_ptr<engine::Asset>>{_ball, _movement}));
    _map->defaultConfig->configs = {_movement, Named<FastBallTuning>(_assets, "DefaultFastBall"), _ball};
    EXPECT_EQ(_map->GetGameConfig()->configs, (std::vector<std::shared_ptr<engine::Asset>>{_movement, fast, _ball}));
}

TEST_F(ABTestConfigMapTest, CohortNamesMatchVariantNamesExactly) {
    // A wrong case, a trailing space, an unknown name, and the default's own name, which is not a
    // variant. Each falls back to the default without an error.
    for (const char* cohort : {"b", "B ", "C", "ControlConfig"}) {
        SetCohort(cohort);
        EXPECT_EQ(_map->CurrentVariant(), nullptr) << cohort;
        EXPECT_EQ(_map->GetGameConfig(), _map->defaultConfig) << cohort;
    }
    SetCohort("A");
    EXPECT_EQ(_map->GetGameConfig()->Name(), "A");
}

TEST_F(ABTestConfigMapTest, TheForcedVariantWinsOverTheCohort) {
    SetCohort("A");
    _map->forcedVariant = _variantB;
    EXPECT_EQ(_map->CurrentVariant(), _variantB);
    EXPECT_EQ(_map->GetGameConfig()->Name(), "B");
}

// The two getters differ here: GetGameConfig obeys forceDefault, while GetGameConfiguration
// ignores it and still returns the merged variant, A by cohort and then B once it is forced.
TEST_F(ABTestConfigMapTest, ForceDefaultUsesTheDefaultEvenWithACohortOrAForcedVariant) {
    _map->forceDefault = true;
    SetCohort("A");
    EXPECT_EQ(_map->GetGameConfig(), _map->defaultConfig);
    EXPECT_EQ(_map->CurrentVariant(), _variantA); // shop gates still see the variant
    EXPECT_EQ(_map->GetGameConfiguration()->Name(), "A");
    _map->forcedVariant = _variantB;
    EXPECT_EQ(_map->GetGameConfig(), _map->defaultConfig);
    EXPECT_EQ(_map->GetGameConfiguration()->Name(), "B");
}

TEST_F(ABTestConfigMapTest, MergeVariantOfNoVariantIsTheDefaultItself) {
    EXPECT_EQ(_map->MergeVariant(nullptr), _map->defaultConfig);
    EXPECT_NE(_map->MergeVariant(_variantA), _map->defaultConfig);
    // Both results are alive while they are compared, so two equal addresses could only mean a
    // shared object. Callers therefore can't rely on pointer equality between merges.
    EXPECT_NE(_map->MergeVariant(_variantA), _map->MergeVariant(_variantA)); // a new copy each time
}

TEST_F(ABTestConfigMapTest, ACohortKeyOfAnotherKindIsNoCohort) {
    // The key exists but holds an integer, and the map must treat that as no cohort, not turn it
    // into the text 2.
    _store.SetInt(SaveKeys::debugCohort, 2);
    EXPECT_EQ(_map->GetCohortName(), std::nullopt);
    _map->UsePreferences(nullptr);
    // The name still goes into the store, but the map was detached from it one line earlier and
    // can't see it.
    SetCohort("A");
    EXPECT_EQ(_map->GetCohortName(), std::nullopt); // no store, no cohort
}

TEST(ABTestControlGroupTest, ANameIsAControlGroupWhenItContainsControlWithThatCase) {
    struct Case {
        const char* name;
        bool control;
    };
    for (const Case& c : std::vector<Case>{{"Control", true},
                                           {"ControlGroup", true},
                                           {"GroupControl", true},
                                           {"B_Control_2", true},
                                           {"control", false},
                                           {"CONTROL", false},
                                           {"groupcontrol", false},
                                           {"Contro", false},
                                           {"", false}})
        EXPECT_EQ(ABTestConfigMap::IsControlGroup(c.name), c.control) << c.name;
}

TEST(GameConfigurationTest, GetConfigFindsTheFirstOfATypeAndSetConfigReplacesOrAppends) {
    GameConfiguration config;
    auto ball = std::make_shared<BallTuning>();
    auto fast = std::make_shared<FastBallTuning>();
    auto movement = std::make_shared<MovementTuning>();
    config.configs = {movement, fast, ball};
    // The lookup accepts derived types and takes the first match in list order: fast at index 1
    // comes before ball at index 2. This is looser than the exact type match used when a variant
    // is merged.
    EXPECT_EQ(config.GetConfig<BallTuning>(), fast); // a FastBallTuning is a BallTuning
    EXPECT_EQ(config.GetConfig<ShopTuning>(), nullptr);

    auto shop = std::make_shared<ShopTuning>();
    config.SetConfig(shop); // missing: appended
    EXPECT_EQ(config.configs.back(), shop);
    auto otherMovement = std::make_shared<MovementTuning>();
    config.SetConfig(otherMovement); // present: replaced in place
    // The shop made the list four long, and the second movement took index 0 from the first, so
    // the length stays four and the order is kept.
    EXPECT_EQ(config.configs, (std::vector<std::shared_ptr<engine::Asset>>{otherMovement, fast, ball, shop}));
}

} // namespace
} // namespace Velmora
