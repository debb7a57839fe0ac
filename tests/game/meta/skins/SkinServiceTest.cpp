/*
 * Checks how skins are owned, worn, drawn and saved, and how a faulty skin configuration is
 * cleaned up on loading. The fixture binds a six-skin config, a bank, a random source and a clock
 * that tests move by hand; SkinService works on them, while SkinSystems loads the saved state on
 * Start and saves it on Step. Most tests therefore write storage first, start the systems and then
 * talk to the service. Prices and video waits are kept per rarity, so draws of one rarity are
 * checked against their effect on another.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/skins/SkinService.h"
#include "game/meta/skins/SkinSystems.h"
#include "game/meta/skins/SkinsConfig.h"
#include "game/shared/storage/SaveKeys.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

// Time stands still until a test assigns `now`, which lets the video wait be checked to the
// second.
class FixedClock final : public ILocalClock {
public:
    DateTime Now() const override { return now; }
    DateTime now = DateTime::FromUnixSeconds(1'700'000'000);
};

// A skin asset made in code: its asset name is the skin's name.
std::shared_ptr<Skin> MakeSkin(engine::AssetDatabase& assets, const std::string& name, Rarity rarity, int tokens = 1) {
    auto skin = std::make_shared<Skin>();
    skin->rarity = rarity;
    // The number of draws of this skin needed before it is owned; with the default of 1 the first
    // one unlocks it.
    skin->unlockTokens = tokens;
    skin->graphics = std::make_shared<engine::Template>(nlohmann::json{{"name", name + "Model"}});
    assets.Add(name, skin);
    return skin;
}

class SkinServiceTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    SkinServiceTest() : assets(VELMORA_TEST_DATA_DIR, engine::TypeRegistry::Global()) {
        config = std::make_shared<SkinsConfig>();
        config->baseSkinPrice = 100;
        config->skinRVDelayMinutes = 30;
        // Common has two skins left to win besides the default one, which is why the tests expect
        // a locked count of 2. Crown is the one skin that takes three tokens.
        config->skins = {MakeSkin(assets, "Default", Rarity::Common), MakeSkin(assets, "Red", Rarity::Common),
                         MakeSkin(assets, "Blue", Rarity::Common),    MakeSkin(assets, "Gold", Rarity::Epic),
                         MakeSkin(assets, "Crown", Rarity::Epic, 3),  MakeSkin(assets, "Box", Rarity::Chest)};
        config->defaultSkin = config->skins.front();
        container.Bind<SkinsConfig>().FromInstance(config);
        container.Bind<ResourceService>().AsSingle();
        container.Bind<ILocalClock>().FromInstance(clock);
        container.Bind<engine::Random>().FromInstance(random);
        container.Bind<SkinService>().AsSingle();
    }
    SkinService& Service() { return container.Resolve<SkinService>(); }
    ResourceService& Resources() { return container.Resolve<ResourceService>(); }
    // Dereferences the lookup directly, so it is meant for names in the config above.
    const Skin& Named(const char* name) { return *Service().GetSkinByName(name); }
    // Each newly won skin is announced by one entity, so this counts announcements and not owned
    // skins: the default skin is owned but never adds to it.
    int UnlockedEntities() { return contexts.meta.GetGroup(MetaMatcher::SkinUnlocked()).Count(); }

    engine::AssetDatabase assets;
    std::shared_ptr<SkinsConfig> config;
    FixedClock clock;
    engine::Random random{7};
    SkinSystems systems{contexts};
};

TEST_F(SkinServiceTest, AFreshInstallOwnsAndWearsTheDefaultSkinWithoutAnUnlockEntity) {
    Start(systems);
    Step(systems);
    EXPECT_TRUE(Service().IsCurrent(Named("Default")));
    EXPECT_TRUE(Storage().GetBool("vlm.unlockedSkinDefault"));
    // The worn skin is saved even though it was never chosen, so the next start finds a stored
    // name.
    EXPECT_EQ(Storage().GetString("vlm.currentSkin"), "Default");
    EXPECT_EQ(UnlockedEntities(), 0);
    EXPECT_EQ(Service().LockedSkinCount(Rarity::Common), 2);
}

TEST_F(SkinServiceTest, TheStoredSkinIsWornAgainAndAnUnknownOrUnownedOneFallsBackToTheDefault) {
    struct Case {
        const char* stored;
        bool owned;
        const char* worn;
        std::size_t warnings;
    };
    // The third row stores Gold again but as not owned, overwriting the flag left by the first. An
    // unknown name and an unowned skin both end at the default with one warning.
    for (const Case& c : {Case{"Gold", true, "Gold", 0}, Case{"Vanished", false, "Default", 1},
                          Case{"Gold", false, "Default", 1}}) {
        contexts.Reset();
        Storage().SetString("vlm.currentSkin", c.stored);
        Storage().SetBool(std::string("vlm.unlockedSkin") + c.stored, c.owned);
        Storage().SetInt("vlm.resource.Coin", 55); // other progress is left alone
        // Created anew in each pass and before Start, so it counts just the warnings of this row's
        // loading.
        engine::ScopedLogCapture log;
        SkinSystems feature(contexts);
        Start(feature);
        EXPECT_EQ(Service().GetCurrent().Name(), c.worn) << c.stored;
        EXPECT_EQ(log.Sink().Count(engine::LogLevel::Warning), c.warnings) << c.stored;
        EXPECT_EQ(Storage().GetInt("vlm.resource.Coin"), 55);
    }
}

TEST_F(SkinServiceTest, PaidDrawsDoubleThePriceOfTheirRarityOnly) {
    Start(systems);
    Resources().Add(ResourceType::Coin, 1000);
    struct Draw {
        Rarity rarity;
        int price;
    };
    // Each rarity doubles on its own: two Common draws cost 100 and 200, and Epic still starts at
    // 100. Together they take 600 of the 1000 coins.
    const Draw draws[] = {{Rarity::Common, 100}, {Rarity::Common, 200}, {Rarity::Epic, 100}, {Rarity::Epic, 200}};
    int coins = 1000;
    for (const Draw& d : draws) {
        EXPECT_EQ(Service().GetSkinCost(d.rarity), d.price);
        ASSERT_NE(Service().DrawPaid(d.rarity), nullptr);
        coins -= d.price;
        EXPECT_EQ(Resources().GetAmount(ResourceType::Coin), coins);
    }
    // Two draws make the multiplier 4, so the next price is 100 * 4 = 400. Chest has had no draws
    // and stays at the base price.
    EXPECT_EQ(Service().GetSkinCost(Rarity::Common), 400);
    EXPECT_EQ(Service().GetSkinCost(Rarity::Chest), 100);
    EXPECT_EQ(Storage().GetInt("vlm.skinPriceMultiplierCommon"), 4);
    // Both Common skins are owned now: no candidates, nothing is paid.
    EXPECT_EQ(Service().DrawPaid(Rarity::Common), nullptr);
    EXPECT_EQ(Resources().GetAmount(ResourceType::Coin), coins);
}

TEST_F(SkinServiceTest, ADrawThatCannotBePaidChangesNothing) {
    Start(systems);
    Resources().Add(ResourceType::Coin, 99);
    // One coin short: the price must not double and no skin may be handed out, which the checks
    // below confirm.
    EXPECT_EQ(Service().DrawPaid(Rarity::Common), nullptr);
    EXPECT_EQ(Resources().GetAmount(ResourceType::Coin), 99);
    EXPECT_EQ(Service().GetSkinCost(Rarity::Common), 100);
    EXPECT_EQ(Service().LockedSkinCount(Rarity::Common), 2);
}

TEST_F(SkinServiceTest, ADrawnSkinIsOwnedWornAndAnnouncedOnce) {
    Start(systems);
    Resources().Add(ResourceType::Coin, 100);
    // Either Red or Blue may be drawn, so the checks use the returned skin and not a fixed name.
    const Skin* won = Service().DrawPaid(Rarity::Common);
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(Service().IsUnlocked(*won));
    EXPECT_TRUE(Service().IsCurrent(*won));
    EXPECT_EQ(UnlockedEntities(), 1);
    Service().UnlockSkin(*won, false); // owned already: no second announcement
    EXPECT_EQ(UnlockedEntities(), 1);
    // The change of skin reaches storage on this step.
    Step(systems);
    EXPECT_EQ(Storage().GetString("vlm.currentSkin"), won->Name());
}

TEST_F(SkinServiceTest, ASkinNeedingThreeTokensUnlocksOnTheThirdDrawThatPicksIt) {
    Start(systems);
    const Skin& crown = Named("Crown");
    // The counts expected after the first and second token. Both leave Crown locked; the third
    // token unlocks it and puts it on.
    const int expectedTokens[] = {1, 2};
    for (int tokens : expectedTokens) {
        Service().AddUnlockToken(crown, false);
        EXPECT_EQ(Service().GetUnlockTokens(crown), tokens);
        EXPECT_FALSE(Service().IsUnlocked(crown));
    }
    Service().AddUnlockToken(crown, false);
    EXPECT_TRUE(Service().IsUnlocked(crown));
    EXPECT_TRUE(Service().IsCurrent(crown));
    // Three tokens double the price three times: 100 * 2 * 2 * 2 = 800.
    EXPECT_EQ(Service().GetSkinCost(Rarity::Epic), 800); // every draw doubled, token-only ones too
}

TEST_F(SkinServiceTest, AVideoDrawKeepsThePriceAndWaitsTheDelayEvenAcrossAClockChange) {
    Start(systems);
    const DateTime start = clock.now;
    ASSERT_TRUE(Service().IsRVDrawReady(Rarity::Common));
    ASSERT_NE(Service().DrawRewarded(Rarity::Common), nullptr);
    EXPECT_EQ(Service().GetSkinCost(Rarity::Common), 100);
    // The stored moment is the end of the wait, 30 * 60 = 1800 seconds after the draw, not the
    // time of the draw.
    EXPECT_EQ(Service().GetRVDelay(Rarity::Common).ticks, start.AddSeconds(30 * 60).ticks);
    EXPECT_TRUE(Service().IsRVDrawReady(Rarity::Epic)); // per rarity
    EXPECT_EQ(Service().DrawRewarded(Rarity::Common), nullptr); // still waiting: no draw
    struct Moment {
        const char* name;
        double secondsFromStart;
        bool ready;
    };
    // The end itself counts as ready. The last row comes after two that were ready and expects to
    // wait again, so asking whether a draw is ready must not clear the wait.
    const Moment moments[] = {
        {"just after", 1, false},
        {"a minute before the end", 29 * 60, false},
        {"at the end", 30 * 60, true},
        {"the clock put forward a day", 24 * 3600, true},
        {"the clock put back a little", -60, false},
    };
    for (const Moment& m : moments) {
        clock.now = start.AddSeconds(m.secondsFromStart);
        EXPECT_EQ(Service().IsRVDrawReady(Rarity::Common), m.ready) << m.name;
    }
    // Put back a day: the wait is cut to the delay itself, counted from the new time.
    clock.now = start.AddSeconds(-24 * 3600);
    // Uncut, the wait would last 86400 + 1800 = 88200 seconds from here. This call also has to
    // keep the shortened end: if the cut were worked out afresh from each new time, the end would
    // move along with the clock and never be reached.
    EXPECT_FALSE(Service().IsRVDrawReady(Rarity::Common));
    clock.now = clock.now.AddSeconds(29 * 60);
    EXPECT_FALSE(Service().IsRVDrawReady(Rarity::Common));
    // 29 * 60 + 60 makes the full 1800 seconds since the clock was put back.
    clock.now = clock.now.AddSeconds(60);
    EXPECT_TRUE(Service().IsRVDrawReady(Rarity::Common));
}

// A negative multiplier counts as 1 and leaves the base price of 100, text in place of a time
// gives no wait, and a negative token count reads as 0.
TEST_F(SkinServiceTest, StoredValuesThatDoNotFitReadAsTheirDefaults) {
    Storage().SetInt("vlm.skinPriceMultiplierCommon", -8);
    Storage().SetString("vlm.skinRVDelayEpic", "soon");
    Storage().SetInt("vlm.skinUnlockTokensCrown", -1);
    Start(systems);
    EXPECT_EQ(Service().GetSkinCost(Rarity::Common), 100);
    EXPECT_EQ(Service().GetRVDelay(Rarity::Epic).ticks, 0);
    EXPECT_EQ(Service().GetUnlockTokens(Named("Crown")), 0);
}

TEST_F(SkinServiceTest, AConfigurationWithBadEntriesIsReportedAndKeepsTheGoodOnes) {
    auto bad = std::make_shared<SkinsConfig>();
    bad->baseSkinPrice = -5;
    auto noModel = MakeSkin(assets, "Bare", Rarity::Common);
    noModel->graphics.reset();
    // The cast makes a value that the rarity check must reject, which is reported under this
    // entry's own path.
    auto odd = MakeSkin(assets, "Odd", static_cast<Rarity>(7));
    // Entries 0 and 1 are good, 2 repeats Red, 3 has no model and 4 has the odd rarity, so two
    // skins remain.
    bad->skins = {config->skins[0], config->skins[1], config->skins[1], noModel, odd};
    bad->defaultSkin = config->skins[0];
    engine::ScopedLogCapture log;
    // Called by hand because this config is built in code and not loaded as an asset.
    bad->OnLoaded();
    EXPECT_EQ(bad->skins.size(), 2u);
    EXPECT_EQ(bad->baseSkinPrice, 100);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "/baseSkinPrice"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "/skins/2: the skin 'Red' is listed twice"));
    // The paths give positions in the list as it was written: Bare is reported as 3 and Odd as 4,
    // even though the entries before them are dropped too.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "/skins/3/graphics"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "/skins/4/rarity"));
}

} // namespace
} // namespace Velmora
