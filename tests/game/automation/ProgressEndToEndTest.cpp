// Progression through the real executable: resources banked on a win and kept across a restart, the
// tutorials' first steps, the chest-room offer. The store is read and seeded with the sqlite3 client.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameLauncher.h"

using nlohmann::json;

namespace {

class ProgressEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // Holds the code of the latest Play only, so check it before playing again; -1 means no run
    // yet.
    int exitCode = -1;

    // The run's events (always with --dev); the exit code in `exitCode`.
    std::vector<json> Play(const json& script, double seconds, const std::string& extra = "") {
        // Here `extra` is added after --dev instead of replacing it, so the result targets exist
        // in each run.
        auto run = GameLauncherTest::Play(script, seconds, "--dev " + extra);
        exitCode = run.exitCode;
        // The events are a member of a local, which a plain return would copy; the move hands them
        // over.
        return std::move(run.events);
    }
    // Seeds the store: a first short run makes it, then the values are written into it (SQL literals).
    void Seed(const std::vector<std::pair<std::string, std::string>>& values) { SeedStore(values, "--dev"); }
    static std::vector<json> Of(const std::vector<json>& events, const std::string& name) {
        return gamelaunch::Of(events, name);
    }
    // Compares the whole message, so a text that only contains the wanted words does not count.
    static bool Logged(const std::vector<json>& events, const std::string& message) {
        for (const auto& e : Of(events, "Log"))
            if (e["message"] == message) return true;
        return false;
    }
    // Start, walk straight ahead over the three coins in front of the player, then end the level.
    static json CollectAndEnd(const char* target) {
        // The press comes at 2.5, after the one-second Preparation that follows the start click.
        // Moving from y 300 to 440 with x unchanged steers straight ahead, and holding until 4.2
        // keeps the player walking for about 1.5 seconds. The pointer is up again before the level
        // ends at 4.5.
        return json::array({
            {{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
            {{"at", 2.5}, {"action", "pointer"}, {"phase", "down"}, {"x", 270}, {"y", 300}},
            {{"at", 2.6}, {"action", "pointer"}, {"phase", "move"}, {"x", 270}, {"y", 420}},
            {{"at", 2.7}, {"action", "pointer"}, {"phase", "move"}, {"x", 270}, {"y", 440}},
            {{"at", 4.2}, {"action", "pointer"}, {"phase", "up"}, {"x", 270}, {"y", 440}},
            {{"at", 4.5}, {"action", "click"}, {"target", target}},
            {{"at", 6.0}, {"action", "quit"}},
        });
    }
};

TEST_F(ProgressEndToEndTest, CoinsCollectedInAWonLevelAreBankedAndSurviveARestart) {
    auto events = Play(CollectAndEnd("WinTarget"), 8);
    ASSERT_EQ(exitCode, 0);
    // Whatever either character picks up is banked on a win; the player's own path takes three coins.
    std::map<std::string, int> banked{{"Coin", 0}, {"Gem", 0}, {"Key", 0}};
    int playerCoins = 0;
    for (const auto& c : Of(events, "Collect")) {
        // Sums the pickups of both characters, since the expected store values depend on what the
        // other one happened to take. Only the player's coins have a fixed number.
        banked[c["resource"].get<std::string>()] += c["amount"].get<int>();
        if (c["who"] == "Player" && c["resource"] == "Coin") playerCoins += c["amount"].get<int>();
    }
    EXPECT_EQ(playerCoins, 3);
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), std::to_string(banked["Coin"]));
    EXPECT_EQ(StoreValue("vlm.resource.Key"), std::to_string(banked["Key"]));
    EXPECT_EQ(StoreValue("vlm.currentSkin"), "Classic");
    EXPECT_EQ(StoreValue("vlm.unlockedSkinClassic"), "1");

    auto again = Play(json::array(), 1);
    ASSERT_EQ(exitCode, 0);
    // The first event of the second run shows what was loaded from disk, before anything in that
    // run could change it.
    auto stored = Of(again, "StoredResources");
    ASSERT_FALSE(stored.empty());
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list
    // into several macro arguments at its commas.
    EXPECT_EQ(stored.front()["values"], (json{{"Coin", banked["Coin"]}, {"Gem", banked["Gem"]}, {"Key", banked["Key"]}}));
}

TEST_F(ProgressEndToEndTest, ALostLevelBanksNothing) {
    auto events = Play(CollectAndEnd("LoseTarget"), 8);
    ASSERT_EQ(exitCode, 0);
    auto round = Of(events, "RoundResources");
    ASSERT_FALSE(round.empty());
    // Shows that the coins really were picked up in this round, so the stored 0 below means they
    // were dropped and not that the walk missed them.
    EXPECT_EQ(round.back()["values"]["Coin"], 3);
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), "0");
    // Checks each report during the run too, so a sum that was banked and then taken back would
    // also be found.
    for (const auto& s : Of(events, "StoredResources")) EXPECT_EQ(s["values"]["Coin"], 0);
}

// Measured before: the pickups of a lost level were stored as taken, so the retry had none of them and
// winning it banked nothing.
TEST_F(ProgressEndToEndTest, ALostLevelLeavesItsCoinsToBeTakenAgainAndTheWonRetryBanksThem) {
    const std::string takenKeys = fmt::format(
        "sqlite3 '{}' \"select count(*) from preferences where key like 'vlm.collectible\\_%' escape '\\'\"",
        StoreFile().string());
    auto count = [&] {
        std::string out;
        if (FILE* pipe = ::popen(takenKeys.c_str(), "r")) {
            char buffer[64] = {};
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            ::pclose(pipe);
        }
        return std::stoi(out.empty() ? "-1" : out);
    };
    auto playerCoins = [](const std::vector<json>& events) {
        int coins = 0;
        for (const auto& c : Of(events, "Collect"))
            if (c["who"] == "Player" && c["resource"] == "Coin") coins += c["amount"].get<int>();
        return coins;
    };
    auto lost = Play(CollectAndEnd("LoseTarget"), 8);
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(playerCoins(lost), 3);
    EXPECT_EQ(count(), 0);

    auto won = Play(CollectAndEnd("WinTarget"), 8);
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(playerCoins(won), 3);
    int bankedCoins = 0;
    for (const auto& c : Of(won, "Collect"))
        if (c["resource"] == "Coin") bankedCoins += c["amount"].get<int>();
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), std::to_string(bankedCoins));
    EXPECT_EQ(count(), 3); // now they are taken: one key per coin
}

TEST_F(ProgressEndToEndTest, AFreshPlayerIsShownMovingFirstAndTheLevelReportsReachTheSdk) {
    auto events = Play(CollectAndEnd("WinTarget"), 8);
    ASSERT_EQ(exitCode, 0);
    auto steps = Of(events, "TutorialStep");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front()["value"], "DragToMove");
    EXPECT_EQ(StoreValue("vlm.tutorialDragToMove"), "1");
    EXPECT_EQ(StoreValue("vlm.tutorialSwipeToShoot"), "");
    EXPECT_TRUE(Logged(events, "OnGameStarted skyvault event fired!"));
    EXPECT_TRUE(Logged(events, "OnGameFinished skyvault event fired!"));
    auto reports = Of(events, "Sdk");
    // Exactly two reports: a repeated start or completion fails here, before the indexing below.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["report"], "level_started");
    EXPECT_EQ(reports[1]["report"], "level_completed");

    // The next start: moving is known, nothing shows at first.
    auto again = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                   {{"at", 3.0}, {"action", "quit"}}}),
                      4);
    EXPECT_TRUE(Of(again, "TutorialStep").empty());
}

TEST_F(ProgressEndToEndTest, AFreshPlayerGoesThroughTheTutorialsInOrder) {
    // The player bot plays the first level: it moves, picks balls up and throws them at the basket.
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                    {{"at", 30.0}, {"action", "quit"}}}),
                       31, "--autoplay");
    // The script only starts the level and quits at 30 seconds; what happens between comes from
    // --autoplay.
    ASSERT_EQ(exitCode, 0);
    std::vector<std::string> shown;
    for (const auto& step : Of(events, "TutorialStep")) shown.push_back(step["value"].get<std::string>());
    // At least two, not exactly two, because the bot may get further within the time.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "DragToMove");
    EXPECT_EQ(shown[1], "SwipeToShoot");
    EXPECT_EQ(StoreValue("vlm.tutorialDragToMove"), "1");
    EXPECT_EQ(StoreValue("vlm.tutorialSwipeToShoot"), "1");
    EXPECT_EQ(StoreValue("vlm.tutorialSwipeToAttack"), "");
    // Then zone 1, level 0 teaches attacking; the two done steps do not come back.
    ASSERT_EQ(std::system(fmt::format("sqlite3 '{}' \"insert or replace into preferences values ('vlm.zone', 1); "
                                      "insert or replace into preferences values ('vlm.level', 0)\"",
                                      StoreFile().string())
                              .c_str()),
              0);
    // Zone and level were written straight into the existing store, so the flags of the two
    // finished steps are still there. Seed would have played another short run first. Without
    // --autoplay nothing in this run moves the player.
    auto attack = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                    {{"at", 3.0}, {"action", "quit"}}}),
                       4);
    ASSERT_EQ(exitCode, 0);
    auto steps = Of(attack, "TutorialStep");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["value"], "SwipeToAttack");
}

TEST_F(ProgressEndToEndTest, ZoneOneLevelZeroStartsTheAttackStep) {
    // Values are SQL literals, so these are stored as numbers. SwipeToShoot is not marked as done,
    // and still the last step shown must be the attack one that belongs to this level.
    Seed({{"vlm.zone", "1"}, {"vlm.level", "0"}, {"vlm.tutorialDragToMove", "1"}});
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                    {{"at", 3.0}, {"action", "quit"}}}),
                       4);
    ASSERT_EQ(exitCode, 0);
    auto steps = Of(events, "TutorialStep");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back()["value"], "SwipeToAttack");
    EXPECT_TRUE(Logged(events, "Starting SwipeToAttack tutorial step!"));
}

TEST_F(ProgressEndToEndTest, ThreeBankedKeysLeadToTheChestRoomOffer) {
    // Starts with three keys already banked, so the offer does not depend on finding any in the
    // level.
    Seed({{"vlm.resource.Key", "3"}, {"vlm.resource.Coin", "40"}});
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                    {{"at", 2.5}, {"action", "click"}, {"target", "WinTarget"}},
                                    {{"at", 3.5}, {"action", "quit"}}}),
                       5);
    ASSERT_EQ(exitCode, 0);
    auto offers = Of(events, "Offer");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]["value"], "ChestRoom");
    // The offer by itself must not cost coins.
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), "40");
}

TEST_F(ProgressEndToEndTest, WithEnoughCoinsADrawUnlocksAndWearsASkinAndTheNextCostsDouble) {
    // 300 coins pay for exactly two draws, 100 and then 200. The third would cost 400 with nothing
    // left.
    Seed({{"vlm.resource.Coin", "300"}});
    // Each draw runs its lottery (about three seconds) before the skin is won.
    auto events = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "ShopButton"}},
                                    {{"at", 2.0}, {"action", "click"}, {"target", "DrawCoinsButton"}},
                                    {{"at", 2.5}, {"action", "click"}, {"target", "DrawCoinsButton"}}, // during the lottery
                                    {{"at", 5.5}, {"action", "click"}, {"target", "DrawCoinsButton"}},
                                    {{"at", 9.0}, {"action", "click"}, {"target", "DrawCoinsButton"}}, // 400: too few coins
                                    {{"at", 9.5}, {"action", "click"}, {"target", "DrawVideoButton"}},
                                    {{"at", 13.0}, {"action", "click"}, {"target", "DrawVideoButton"}}, // waiting
                                    {{"at", 13.5}, {"action", "quit"}}}),
                       14);
    ASSERT_EQ(exitCode, 0);
    auto draws = Of(events, "SkinDraw");
    // Six clicks on the draw buttons give three draws. The one at 2.5 falls into the running
    // lottery, the one at 9.0 lacks coins and the one at 13.0 comes while the video draw is
    // waiting.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0]["price"], 100);
    EXPECT_EQ(draws[1]["price"], 200);
    // A draw paid by video carries the text "ad" where the others have a number.
    EXPECT_EQ(draws[2]["price"], "ad");
    std::set<std::string> won;
    for (const auto& d : draws) {
        EXPECT_EQ(d["rarity"], "Common");
        won.insert(d["skin"].get<std::string>());
        EXPECT_EQ(StoreValue("vlm.unlockedSkin" + d["skin"].get<std::string>()), "1");
    }
    EXPECT_EQ(won.size(), 3u); // a draw picks among the skins still locked
    EXPECT_EQ(Of(events, "CurrentSkin").back()["value"], draws.back()["skin"]);
    EXPECT_EQ(StoreValue("vlm.currentSkin"), draws.back()["skin"].get<std::string>());
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), "0");
    // The multiplier doubled with each coin draw, 1 to 2 to 4, which gives the next price of 400.
    // The video draw leaves it alone, or it would be 8 here.
    EXPECT_EQ(StoreValue("vlm.skinPriceMultiplierCommon"), "4");
}

TEST_F(ProgressEndToEndTest, BadStoredValuesAreLoggedAndReadAsDefaultsWithoutLosingTheRest) {
    struct Case {
        const char* skin;    // the stored worn skin (an SQL literal)
        const char* warning; // what the skin's warning says
    };
    const Case cases[] = {
        {"'NoSuchSkin'", "the stored skin 'NoSuchSkin' is no skin"},
        {"'Royal'", "the stored skin 'Royal' is not owned"}, // a skin of the game, never unlocked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        Seed({{"vlm.resource.Coin", "-25"}, {"vlm.resource.Gem", "9"}, {"vlm.level", "2"}, {"vlm.currentSkin", c.skin}});
        auto events = Play(json::array({{{"at", 1.0}, {"action", "quit"}}}), 2);
        ASSERT_EQ(exitCode, 0);
        auto stored = Of(events, "StoredResources");
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored.front()["values"], (json{{"Coin", 0}, {"Gem", 9}, {"Key", 0}}));
        int warnings = 0;
        for (const auto& e : Of(events, "Log"))
            if (e["level"] == "Warning" && (e["message"].get<std::string>().find("vlm.resource.Coin") != std::string::npos ||
                                            e["message"].get<std::string>().find(c.warning) != std::string::npos))
                ++warnings;
        EXPECT_EQ(warnings, 2);
        EXPECT_EQ(StoreValue("vlm.currentSkin"), "Classic");
        EXPECT_EQ(StoreValue("vlm.level"), "2");
    }
}

} // namespace

// Zone numbers only count up, so the pickups remembered in zones already left are never read again;
// they go, and those of the zone in play stay (its lost levels are played again).
TEST_F(ProgressEndToEndTest, RememberedPickupsOfZonesLeftBehindAreDroppedAndTheCurrentZoneKeepsItsOwn) {
    Seed({{"vlm.zone", "2"},
          {"vlm.level", "1"},
          {"vlm.tutorialDragToMove", "1"},
          {"vlm.collectible_0_3_(1.000, 0.500, 2.000)", "1"},
          {"vlm.collectible_1_0_(1.000, 0.500, 2.000)", "1"},
          {"vlm.collectible_1_4_(-3.000, 0.500, 7.250)", "1"},
          {"vlm.collectible_2_0_(1.000, 0.500, 2.000)", "1"},
          {"vlm.collectible_12_0_(1.000, 0.500, 2.000)", "1"},
          {"vlm.collectibleX", "7"}});
    auto events = Play(json::array({{{"at", 1.5}, {"action", "quit"}}}), 3);
    ASSERT_EQ(exitCode, 0);
    for (const char* gone : {"vlm.collectible_0_3_(1.000, 0.500, 2.000)", "vlm.collectible_1_0_(1.000, 0.500, 2.000)",
                             "vlm.collectible_1_4_(-3.000, 0.500, 7.250)"})
        EXPECT_EQ(StoreValue(gone), "") << gone;
    EXPECT_EQ(StoreValue("vlm.collectible_2_0_(1.000, 0.500, 2.000)"), "1") << "the zone in play keeps its pickups";
    EXPECT_EQ(StoreValue("vlm.collectible_12_0_(1.000, 0.500, 2.000)"), "1") << "zone 12 is not zone 1";
    EXPECT_EQ(StoreValue("vlm.collectibleX"), "7") << "a key that only looks alike";
    EXPECT_EQ(StoreValue("vlm.zone"), "2");
}
