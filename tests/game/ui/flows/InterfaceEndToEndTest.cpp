// Every screen through the real executable, clicked by name: the quit question and its "no", settings
// (language, haptics), the shop, a round with pause and resume, the win screen, and "yes" ending the
// game; the choices made in settings survive a restart. The shop opens on the page its rules choose and
// a draw runs its lottery to the skin won; the chest room, the result screen's offers and the lost level
// are reached by clicks and left again.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "../../../support/GameLauncher.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/shared/storage/SaveKeys.h"
#include "game/services/localization/Language.h"

using nlohmann::json;

namespace {

// Runs the game binary as a child process on a private folder and hands its event file back as
// JSON. The `data` subfolder lives for the whole test, so a second Run starts from the preferences
// the first one left.
class InterfaceEndToEndTest : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / fmt::format("velmora-ui-{}", ::getpid());
        // An earlier process with the same id may have left a folder behind if it died before
        // TearDown, and its saved settings would leak into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<json> Run(const json& script, const std::string& name) {
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement, before the game reads it.
        std::ofstream(dir / (name + ".json")) << script.dump(2);
        // `name` separates the script, event and output files of several runs, while the data
        // folder is the same for all of them. The 30 seconds bound a run whose script never quits.
        std::string command = fmt::format("'{}' --headless --dev --seconds 30 --data-dir '{}' --input '{}' --events '{}' >'{}' 2>&1",
                                          VELMORA_BINARY, (dir / "data").string(), (dir / (name + ".json")).string(),
                                          (dir / (name + ".jsonl")).string(), (dir / (name + ".txt")).string());
        // std::system returns a wait status rather than the exit code, so it must be known that
        // the process exited normally before WEXITSTATUS means anything. A fatal ASSERT cannot be
        // used here because the method returns a value.
        int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::vector<json> events;
        std::ifstream in(dir / (name + ".jsonl"));
        // The file holds one JSON object per line. A malformed line makes json::parse throw, which
        // fails the test.
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) events.push_back(json::parse(line));
        return events;
    }
};

// The interface's events in order, as "Window Settings opened", "Modal QUIT_QUESTION closed NO", "Paused true".
std::vector<std::string> Screens(const std::vector<json>& events) {
    // Events of other kinds are dropped, so lines that are neighbours here may have had logs or
    // haptics between them. A modal event without a text `button` gets no suffix: an opening reads
    // "Modal QUIT_QUESTION opened", an answered close "Modal QUIT_QUESTION closed NO".
    std::vector<std::string> out;
    for (const json& e : events) {
        const std::string kind = e["event"];
        if (kind == "Window") out.push_back(fmt::format("Window {} {}", e["name"].get<std::string>(), e["phase"].get<std::string>()));
        else if (kind == "Modal")
            out.push_back(fmt::format("Modal {} {}{}", e["title"].get<std::string>(), e["phase"].get<std::string>(),
                                      e.contains("button") && e["button"].is_string() ? " " + e["button"].get<std::string>() : ""));
        else if (kind == "Paused") out.push_back(fmt::format("Paused {}", e["paused"].get<bool>()));
    }
    return out;
}

TEST_F(InterfaceEndToEndTest, EveryScreenIsReachedByClicksAndTheSettingsSurviveARestart) {
    // The gaps between steps give each screen time to react, so moving one step can change what a
    // later click hits. ModalButton1 is the NO of the quit question and ModalButton2 its YES. The
    // language and haptics clicks leave no line in the expected list; they are checked through the
    // store instead.
    const json script = json::parse(R"([
        {"at": 1.0, "action": "key", "key": "back"},
        {"at": 1.5, "action": "click", "target": "ModalButton1"},
        {"at": 2.0, "action": "click", "target": "SettingsButton"},
        {"at": 2.5, "action": "click", "target": "Language_DE"},
        {"at": 2.7, "action": "click", "target": "HapticsToggle"},
        {"at": 3.0, "action": "key", "key": "back"},
        {"at": 3.5, "action": "click", "target": "ShopButton"},
        {"at": 4.0, "action": "click", "target": "ShopCloseButton"},
        {"at": 4.5, "action": "click", "target": "StartButton"},
        {"at": 6.0, "action": "click", "target": "PauseButton"},
        {"at": 6.2, "action": "click", "target": "PauseSettingsButton"},
        {"at": 6.35, "action": "click", "target": "SettingsCloseButton"},
        {"at": 6.5, "action": "click", "target": "PauseButton"},
        {"at": 7.0, "action": "click", "target": "WinTarget"},
        {"at": 7.5, "action": "click", "target": "ContinueButton"},
        {"at": 9.0, "action": "key", "key": "back"},
        {"at": 9.5, "action": "click", "target": "ModalButton2"}
    ])");
    std::vector<json> events = Run(script, "first");
    // The whole list is compared in order, so an additional window event fails the test just as a
    // missing one does.
    const std::vector<std::string> expected{
        "Window MainMenu opened",
        "Modal QUIT_QUESTION opened",
        "Modal QUIT_QUESTION closed NO",
        "Window Settings opened",
        "Window Settings closed",
        "Window Shop opened",
        "Window Shop closed",
        "Window MainMenu closed",
        "Paused true",
        "Window Settings opened", // the settings are reached from the pause screen too
        "Window Settings closed",
        "Paused false",
        "Window WinScreen opened",
        "Window GameOverPanel opened",
        "Window Loading opened", // the next level loads behind the loading screen
        "Window Loading closed",
        "Window WinScreen closed", // the result is reset for the next level: no result window stays open
        "Window MainMenu opened",
        "Window GameOverPanel closed",
        "Modal QUIT_QUESTION opened",
        "Modal QUIT_QUESTION closed YES",
    };
    std::vector<std::string> screens = Screens(events);
    // Closes of screens that were never shown (the start of the run) are not part of the walk.
    std::erase_if(screens, [&](const std::string& s) {
        return s.ends_with(" closed") && s.starts_with("Window") &&
               std::find(screens.begin(), screens.end(), s.substr(0, s.size() - 6) + "opened") == screens.end();
    });
    while (!screens.empty() && screens.front() != "Window MainMenu opened") screens.erase(screens.begin());
    EXPECT_EQ(screens, expected);
    // Must be fatal, since the next line calls back() on the list.
    ASSERT_FALSE(events.empty());
    // YES is clicked at 9.5 s and the run may last 30 s, so a last event before 12 s shows that
    // the answer ended the game and not the time limit.
    EXPECT_LT(events.back()["time"].get<double>(), 12.0) << "YES ended the game";

    // The store is opened directly once the game process has exited, which checks what reached the
    // disk and not what the game held in memory.
    engine::PreferencesStore store;
    ASSERT_TRUE(store.Open(dir / "data" / "preferences.db"));
    // The fallbacks passed here, -1 for the language and 0 for haptics, stand for a key that was
    // never written, so a choice that was not saved fails the checks.
    EXPECT_EQ(store.GetInt(Velmora::SaveKeys::languageCurrent, -1), static_cast<int>(Velmora::Language::DE));
    const bool haptics = store.GetInt(Velmora::SaveKeys::hapticFeedback, 0) == 1;
    EXPECT_TRUE(haptics) << "the toggle was switched";
    // Released before the second game process opens the same database file.
    store.Close();

    // A second start reads both back: the menu is in German, the toggle as left.
    std::vector<json> again = Run(json::parse(R"([{"at": 1.0, "action": "click", "target": "SettingsButton"},
                                                 {"at": 1.5, "action": "quit"}])"),
                                  "second");
    // This run opens the settings without choosing anything, so the values read below are those of
    // the first run carried through another start and exit. The label texts themselves are
    // compared in the language test further down.
    const std::vector<std::string> screensAgain = Screens(again);
    EXPECT_NE(std::find(screensAgain.begin(), screensAgain.end(), "Window Settings opened"), screensAgain.end());
    engine::PreferencesStore reopened;
    ASSERT_TRUE(reopened.Open(dir / "data" / "preferences.db"));
    EXPECT_EQ(reopened.GetInt(Velmora::SaveKeys::languageCurrent, -1), static_cast<int>(Velmora::Language::DE));
    // Compared with the value from the first run, so a start that reset or flipped the toggle
    // would show.
    EXPECT_EQ(reopened.GetInt(Velmora::SaveKeys::hapticFeedback, 0) == 1, haptics);
}

// ---- screens that need a player with some progress ----

class InterfaceProgressEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // Hides the base method and adds the `--dev` switch. A test that needs other arguments has to
    // call GameLauncherTest::Play by its full name.
    gamelaunch::GameRun Play(const json& script, double seconds) { return GameLauncherTest::Play(script, seconds, "--dev"); }
    // The braces hold three pairs that each begin with a string, which nlohmann::json turns into
    // an object, not an array: Click(1.0, "ShopButton") gives {"at": 1.0, "action": "click",
    // "target": "ShopButton"}.
    static json Click(double at, const char* target) { return {{"at", at}, {"action", "click"}, {"target", target}}; }
};

TEST_F(InterfaceProgressEndToEndTest, TheShopOpensOnThePageItsRulesChoose) {
    struct Case {
        const char* player;
        std::vector<std::pair<std::string, std::string>> seed;
        const char* page;
    };
    // A Common draw costs 100 coins unless the multiplier is seeded, as the draw test checks. So
    // 100 coins with two keys lead to Common, while three keys lead to Chest although 500 coins
    // would pay for a draw too. With the Common multiplier at 4, 150 coins no longer choose Common
    // and the page is Epic. 40 coins pay for nothing.
    const Case cases[] = {
        {"three keys", {{"vlm.resource.Key", "3"}, {"vlm.resource.Coin", "500"}}, "Chest"},
        {"two keys and a Common draw's coins", {{"vlm.resource.Key", "2"}, {"vlm.resource.Coin", "100"}}, "Common"},
        {"coins for an Epic draw only", {{"vlm.resource.Coin", "150"}, {"vlm.skinPriceMultiplierCommon", "4"}}, "Epic"},
        {"too few coins for any draw", {{"vlm.resource.Coin", "40"}}, "Common"}, // the page stays (the first)
    };
    for (const Case& c : cases) {
        // Each case starts from an empty data folder; otherwise the three keys of the first case
        // would still be there in the later ones. The seed has to be written before the game
        // starts.
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        SeedStore(c.seed, "--dev");
        // The script quits at 2 s, a second before the limit passed to Play.
        const gamelaunch::GameRun run = Play(json::array({Click(1.0, "ShopButton"), {{"at", 2.0}, {"action", "quit"}}}), 3);
        ASSERT_EQ(run.exitCode, 0) << c.player;
        const json* page = run.Last("ShopPage");
        // Fatal, because the pointer is dereferenced next. It is null when no such event was
        // recorded.
        ASSERT_NE(page, nullptr) << c.player;
        EXPECT_EQ((*page)["page"], c.page) << c.player;
    }
}

TEST_F(InterfaceProgressEndToEndTest, ADrawRunsItsLotteryAndEndsOnTheWonSkin) {
    // Exactly the price of one Common draw, so the balance must end at 0.
    SeedStore({{"vlm.resource.Coin", "100"}}, "--dev");
    const gamelaunch::GameRun run = Play(json::array({Click(1.0, "ShopButton"), Click(1.5, "DrawCoinsButton"),
                                                      Click(2.0, "DrawCoinsButton"), // during the lottery: ignored
                                                      {{"at", 6.0}, {"action", "quit"}}}),
                                         7);
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json> lottery = run.Of("Lottery");
    // The smallest run that fits the checks below: a start, two highlights on different skins and
    // an end. Being fatal, it also guards the index size() - 2.
    ASSERT_GE(lottery.size(), 4u);
    EXPECT_EQ(lottery.front()["phase"], "started");
    EXPECT_EQ(lottery.front()["rarity"], "Common");
    const std::vector<std::string> candidates = lottery.front()["candidates"];
    EXPECT_EQ(candidates.size(), 4u) << "every Common skin but the worn one";
    EXPECT_EQ(lottery.back()["phase"], "ended");
    const std::string won = lottery.back()["skin"];
    // The last entry is "ended", so the one before it must be the final highlight.
    EXPECT_EQ(lottery[lottery.size() - 2]["phase"], "highlight");
    EXPECT_EQ(lottery[lottery.size() - 2]["skin"], won) << "the last highlight is the winner's blink";
    // A set, because the lottery may pass over the same candidate more than once and only
    // different skins count.
    std::set<std::string> highlighted;
    for (const json& e : lottery)
        if (e["phase"] == "highlight") highlighted.insert(e["skin"].get<std::string>());
    EXPECT_GT(highlighted.size(), 1u) << "the lottery flickers over several candidates";
    // The game's own event times are compared, so the speed of the test machine does not enter the
    // measure.
    EXPECT_GT(lottery.back()["time"].get<double>() - lottery.front()["time"].get<double>(), 1.5);
    int pulses = 0;
    for (const json& pulse : run.Of("Haptic")) pulses += pulse["kind"] == "Selection" ? 1 : 0;
    // The 2 takes off the "started" and "ended" entries, leaving the number of highlights: 12
    // lottery events need at least 10 pulses. More are accepted, since other controls may give the
    // same kind of pulse.
    EXPECT_GE(pulses, static_cast<int>(lottery.size()) - 2) << "every highlight pulses (haptics are on for a fresh player)";

    const std::vector<json> draws = run.Of("SkinDraw");
    ASSERT_EQ(draws.size(), 1u) << "a tap during the lottery draws nothing";
    EXPECT_EQ(draws[0]["skin"], won);
    // Together with the emptied balance below, this ties the reported price to what was really
    // taken: 100 - 100 = 0.
    EXPECT_EQ(draws[0]["price"], 100);
    // Decided, paid and granted at the tap: the lottery only reveals it.
    EXPECT_LE(draws[0]["time"].get<double>(), lottery.front()["time"].get<double>()) << "won at the tap";
    ASSERT_NE(run.Last("CurrentSkin"), nullptr);
    EXPECT_EQ((*run.Last("CurrentSkin"))["value"], won);
    // The store is read after the game has exited, so this shows the unlock was saved and not
    // merely reported.
    EXPECT_EQ(StoreValue("vlm.unlockedSkin" + won), "1");
    EXPECT_EQ(StoreValue("vlm.resource.Coin"), "0");
}

// After the lottery the reveal lets the player keep the won skin on or put the one worn before back on;
// a draw that only added a token is acknowledged and changes nothing worn; the back key answers the
// reveal before the shop and keeps the skin on. The skin stays owned either way, and what the player
// chose is what the store keeps.
TEST_F(InterfaceProgressEndToEndTest, TheRevealKeepsTheWonSkinOnOrPutsTheOneWornBeforeBack) {
    struct Case {
        const char* choice;
        std::vector<std::pair<std::string, std::string>> seed;
        const char* drawButton;
        json answer; // at 5.5 s, once the reveal settled
        bool keepsWon; // the won skin is worn afterwards (else Classic, worn before the draw)
        bool unlocks;  // the draw unlocks the skin (else it adds a token)
    };
    // The token case seeds 150 coins and a Common multiplier of 4, the same values that open the
    // shop on the Epic page in the page test. Golden and Robot are marked as owned so that the
    // draw lands on another Epic skin, one that a single draw does not unlock. The three other
    // cases pay for a Common draw, which unlocks its skin at once.
    const Case cases[] = {
        {"wear", {{"vlm.resource.Coin", "100"}}, "DrawCoinsButton", Click(5.5, "RevealWearButton"), true, true},
        {"not now", {{"vlm.resource.Coin", "100"}}, "DrawCoinsButton", Click(5.5, "RevealNotNowButton"), false, true},
        {"the back key", {{"vlm.resource.Coin", "100"}}, "DrawCoinsButton", {{"at", 5.5}, {"action", "key"}, {"key", "back"}},
         true, true},
        {"a token only",
         {{"vlm.resource.Coin", "150"}, {"vlm.skinPriceMultiplierCommon", "4"}, {"vlm.unlockedSkinGolden", "1"},
          {"vlm.unlockedSkinRobot", "1"}},
         "DrawEpicCoinsButton", Click(5.5, "RevealOkButton"), false, false},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failures reported inside this loop pass, so the checks below
        // need no message of their own.
        SCOPED_TRACE(c.choice);
        // Clears the skins, tokens and worn skin of the case before. A skin won there would
        // otherwise change what this draw can give.
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        SeedStore(c.seed, "--dev");
        const gamelaunch::GameRun run = Play(json::array({Click(1.0, "ShopButton"), Click(1.5, c.drawButton), c.answer,
                                                          {{"at", 6.5}, {"action", "quit"}}}),
                                             7.5);
        ASSERT_EQ(run.exitCode, 0);
        // Had the answer closed the shop as well, "Window Shop closed" would be the last line.
        // This matters most for the back key, which could act on either of them.
        EXPECT_EQ(Screens(run.events).back(), "Window Shop opened") << "the reveal closed, not the shop";
        // The last lottery event is the one that names the won skin.
        const json* ended = run.Last("Lottery");
        ASSERT_NE(ended, nullptr);
        const std::string won = (*ended)["skin"];
        EXPECT_EQ(StoreValue("vlm.currentSkin"), c.keepsWon ? won : "Classic");
        EXPECT_EQ(StoreValue("vlm.unlockedSkin" + won), c.unlocks ? "1" : "");
        if (!c.unlocks) {
            // The store began without tokens for this skin, so one draw makes the count 1.
            EXPECT_EQ(StoreValue("vlm.skinUnlockTokens" + won), "1");
        }
    }
}

// The position of `screen` in `screens`, or its size when absent.
int IndexOf(const std::vector<std::string>& screens, const std::string& screen) {
    // The first match counts. An absent line sorts behind all present ones, so "a before b" also
    // holds when b is missing: in a list of 8 lines, a at 3 and b absent gives 3 < 8. Callers
    // therefore need a separate check that the later line exists.
    return static_cast<int>(std::find(screens.begin(), screens.end(), screen) - screens.begin());
}

TEST_F(InterfaceProgressEndToEndTest, TheOffersLeadToTheChestRoomAndTheShopAndBack) {
    struct Case {
        const char* player;
        std::vector<std::pair<std::string, std::string>> seed;
        const char* offerButton;
        std::vector<const char*> inside; // clicks on the screen the offer opened
        const char* closeButton;
        const char* screen;
    };
    // The chest case clicks four chests with three keys, so the last click finds no key and the
    // count must stop at 0. The shop case opens the shop and leaves it again without drawing.
    const Case cases[] = {
        {"three keys", {{"vlm.resource.Key", "3"}}, "OfferChestRoomButton", {"Chest5", "Chest1", "Chest9", "Chest2"}, "ChestRoomCloseButton", "ChestRoom"},
        {"coins for a draw", {{"vlm.resource.Coin", "300"}}, "OfferShopButton", {}, "ShopCloseButton", "Shop"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        SeedStore(c.seed, "--dev");
        json script = json::array({Click(1.0, "StartButton"), Click(3.0, "WinTarget"), Click(4.0, c.offerButton)});
        double at = 4.3;
        // `at` carries on from step to step, so the later times follow from the number of clicks.
        // Four chests fall at 4.6, 4.9, 5.2 and 5.5 s, the close at 6.0, the continue at 6.5 and
        // the quit at 8.5. With no clicks inside, the close comes at 4.8 and the quit at 7.3.
        for (const char* target : c.inside) script.push_back(Click(at += 0.3, target));
        script.push_back(Click(at += 0.5, c.closeButton));
        script.push_back(Click(at += 0.5, "ContinueButton"));
        script.push_back({{"at", at + 2.0}, {"action", "quit"}});
        // One second more than the quit, so the script and not the limit ends the run.
        const gamelaunch::GameRun run = Play(script, at + 3);
        ASSERT_EQ(run.exitCode, 0) << c.player;
        const std::vector<std::string> screens = Screens(run.events);
        const std::string opened = fmt::format("Window {} opened", c.screen), closed = fmt::format("Window {} closed", c.screen);
        EXPECT_LT(IndexOf(screens, "Window WinScreen opened"), IndexOf(screens, opened)) << c.player;
        EXPECT_LT(IndexOf(screens, opened), IndexOf(screens, closed)) << c.player;
        EXPECT_LT(IndexOf(screens, closed), IndexOf(screens, "Window GameOverPanel closed")) << c.player << ": back on the result screen";
        // Anchors the chain above. Since this line is present and each earlier one comes before
        // the next, all four lines must exist.
        EXPECT_LT(IndexOf(screens, "Window GameOverPanel closed"), static_cast<int>(screens.size())) << c.player;
        if (!c.inside.empty()) {
            EXPECT_EQ(StoreValue("vlm.resource.Key"), "0") << c.player << ": the chests took the keys";
        }
    }
}

TEST_F(InterfaceProgressEndToEndTest, TheChestRoomSpendsOneKeyPerChestAndTheLostLevelComesBackToTheMenu) {
    SeedStore({{"vlm.resource.Key", "3"}}, "--dev");
    // Two clicks are meant to achieve nothing: the fourth chest, clicked without a key, and the
    // second try at the chest-room button. The shop is closed only after that second try, so the
    // button is looked for in an open shop.
    const gamelaunch::GameRun run = Play(json::array({Click(1.0, "ShopButton"), Click(1.5, "ShopChestRoomButton"),
                                                      Click(2.0, "Chest5"), Click(2.3, "Chest1"), Click(2.6, "Chest9"),
                                                      Click(2.9, "Chest2"), // no key left
                                                      Click(3.2, "ChestRoomCloseButton"),
                                                      Click(3.4, "ShopChestRoomButton"), // gone with the keys
                                                      Click(3.5, "ShopCloseButton"),
                                                      Click(4.0, "StartButton"), Click(6.0, "LoseTarget"),
                                                      Click(7.0, "ContinueButton"), {{"at", 9.0}, {"action", "quit"}}}),
                                         10);
    // Also shows that clicking a button that is no longer there does not make the run fail.
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> screens = Screens(run.events);
    // Presence comes first, because the order checks below would accept a missing later line.
    for (const char* screen : {"Window Shop opened", "Window ChestRoom opened", "Window ChestRoom closed", "Window Shop closed",
                               "Window LoseScreen opened", "Window GameOverPanel opened", "Window GameOverPanel closed"})
        EXPECT_LT(IndexOf(screens, screen), static_cast<int>(screens.size())) << screen;
    EXPECT_LT(IndexOf(screens, "Window ChestRoom opened"), IndexOf(screens, "Window ChestRoom closed"));
    EXPECT_LT(IndexOf(screens, "Window ChestRoom closed"), IndexOf(screens, "Window Shop closed"));
    EXPECT_LT(IndexOf(screens, "Window LoseScreen opened"), IndexOf(screens, "Window GameOverPanel closed"));
    EXPECT_EQ(StoreValue("vlm.resource.Key"), "0") << "three chests took the three keys";
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "Window ChestRoom opened"), 1)
        << "back in the shop without keys, the chest-room button is gone";
}

TEST_F(InterfaceProgressEndToEndTest, ChangingTheLanguageTranslatesEveryVisibleLabelAndBothChoicesSurviveARestart) {
    // The expected texts come from the game's own localization table, so a changed translation
    // needs no change here.
    const json table = json::parse(std::ifstream(std::string(VELMORA_DATA_DIR) + "/assets/localization/Localization.json"));
    auto translation = [&](const std::string& code, const char* field) {
        for (const json& entry : table["localizations"])
            if (entry["code"] == code) return entry[field].get<std::string>();
        // Stands for a code the table does not have. The check of the first run's labels turns it
        // into a failure that names the code.
        return std::string();
    };
    // The haptics click sits between two language choices, so a second choice that overwrote the
    // toggle would be noticed in the store.
    const gamelaunch::GameRun first = Play(json::array({Click(1.0, "SettingsButton"), Click(1.5, "Language_DE"),
                                                        Click(2.0, "HapticsToggle"), Click(2.5, "Language_FR"),
                                                        {{"at", 3.0}, {"action", "quit"}}}),
                                           4);
    ASSERT_EQ(first.exitCode, 0);
    const std::vector<json> reports = first.Of("Language");
    // One report for each of the two choices. Fatal, because the loop below indexes both.
    ASSERT_EQ(reports.size(), 2u);
    struct Expectation {
        const char* language;
        const char* field;
    };
    const Expectation expected[] = {{"DE", "textDE"}, {"FR", "textFR"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(reports[i]["language"], expected[i].language);
        ASSERT_GE(reports[i]["labels"].size(), 3u) << "the settings' own labels at least";
        for (const json& label : reports[i]["labels"]) {
            const std::string code = label["code"];
            // A code with a "+" joins several texts and has no single table entry to compare with.
            if (code.find('+') != std::string::npos) continue; // joined texts are checked by their parts elsewhere
            const std::string wanted = translation(code, expected[i].field);
            ASSERT_FALSE(wanted.empty()) << label["object"] << " names a code the table lacks: " << code;
            EXPECT_EQ(label["text"], wanted) << expected[i].language << ": " << label["object"];
        }
    }
    // 1 is the switched-off state; the second run below confirms it by drawing without a single
    // pulse.
    EXPECT_EQ(StoreValue("vlm.haptic"), "1") << "switched off";

    // A restart reads both back: the labels are in French before any click, and the lottery's
    // highlights stay still because haptics stayed off (a fresh player's pulse: the draw test).
    SeedStore({{"vlm.resource.Coin", "100"}}, "--dev");
    // Unlike in the case loops above, the data folder is kept, so the coins are added to the saved
    // language and toggle. Choosing FR again asks for a fresh report of the labels, and the draw
    // gives the haptics a reason to pulse.
    const gamelaunch::GameRun again = Play(json::array({Click(1.0, "SettingsButton"), Click(1.5, "Language_FR"),
                                                        Click(2.0, "SettingsCloseButton"), Click(2.5, "ShopButton"),
                                                        Click(3.0, "DrawCoinsButton"), {{"at", 6.5}, {"action", "quit"}}}),
                                           7);
    ASSERT_EQ(again.exitCode, 0);
    const json* report = again.Last("Language");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ((*report)["language"], "FR");
    for (const json& label : (*report)["labels"])
        if (label["code"].get<std::string>().find('+') == std::string::npos) {
            EXPECT_EQ(label["text"], translation(label["code"], "textFR")) << label["object"];
        }
    // Without this, the haptics check would also pass if no draw had taken place.
    ASSERT_FALSE(again.Of("Lottery").empty());
    EXPECT_TRUE(again.Of("Haptic").empty()) << "haptics are off";
}

// ---- bad screens ----

json* FindObject(json& objects, const std::string& name) {
    // Searches depth first, an object before its children, and returns the first match. The
    // pointer leads into the caller's document, so writing through it edits the scene. `children`
    // is tested with contains() because operator[] on a mutable object would insert a null entry
    // when the key is missing.
    for (json& o : objects) {
        if (o["name"] == name) return &o;
        if (o.contains("children"))
            if (json* found = FindObject(o["children"], name)) return found;
    }
    return nullptr;
}

// Returns a reference into the scene so that callers can overwrite fields in place. It throws when
// the component is absent, so a changed scene stops the test at the edit and not later at a
// puzzling missing log line.
json& ComponentOf(json& object, const std::string& type) {
    for (json& c : object["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no " + type);
}

TEST_F(InterfaceProgressEndToEndTest, ABrokenScreenIsReportedWhereItWasAuthoredAndTheGameGoesOn) {
    const auto content = EditedContent([](const std::filesystem::path& folder) {
        // Gives OpenNowhere a real signal file, so the name resolves and the fault is that nothing
        // answers it. NoSuchSignal has no file and fails on the name itself. The two are expected
        // as different messages below.
        std::ofstream(folder / "assets" / "ui" / "signals" / "OpenNowhere.json") << R"({"type": "Signal"})";
        const auto file = folder / "scenes" / "Interface.json";
        // The reading stream is a temporary and closes with this statement, before the same file
        // is written again at the end.
        json scene = json::parse(std::ifstream(file));
        json& objects = scene["objects"];
        ComponentOf(*FindObject(objects, "StartButton"), "Image")["sprite"] = "NoSuchSprite";
        // The search starts at StartButton's own children, because from the top it would return
        // whichever object named Label comes first in the scene.
        ComponentOf(*FindObject((*FindObject(objects, "StartButton"))["children"], "Label"), "Text")["text"] = "NO_SUCH_CODE";
        ComponentOf(*FindObject(objects, "Footer"), "SelectShopPage")["container"] = "Canvas/Shop/NoSuchPages";
        ComponentOf(*FindObject(objects, "ShopButton"), "SignalButton")["signal"] = "OpenNowhere"; // no window answers it
        ComponentOf(*FindObject(objects, "SettingsButton"), "SignalButton")["signal"] = "NoSuchSignal";
        std::ofstream(file) << scene.dump(2);
    });
    // The base method is called by name because this run also needs `--content` with the edited
    // folder.
    const gamelaunch::GameRun run = GameLauncherTest::Play(
        json::array({Click(1.0, "StartButton"), {{"at", 3.0}, {"action", "quit"}}}), 4, fmt::format("--dev --content '{}'", content.string()));
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> errors;
    for (const json& e : run.Of("Log"))
        if (e["level"] == "Error") errors.push_back(e["message"]);
    // All parts must stand in one and the same error line. Spread over several lines they would
    // not show that the message names file, field and object together.
    auto logged = [&](const std::vector<std::string>& parts) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(), [&](const std::string& p) { return line.find(p) != std::string::npos; });
        });
    };
    EXPECT_TRUE(logged({"Interface.json", "/sprite", "unknown asset 'NoSuchSprite'", "Canvas/MainMenu/StartButton"}));
    EXPECT_TRUE(logged({"Interface", "Canvas/MainMenu/StartButton/Label", "LocalizeLabel.text", "NO_SUCH_CODE"}));
    EXPECT_TRUE(logged({"Interface.json", "/container", "Canvas/Shop/NoSuchPages", "Canvas/Shop/Footer"}));
    EXPECT_TRUE(logged({"Interface", "Canvas/MainMenu/ShopButton", "SignalButton.signal", "OpenNowhere"}));
    EXPECT_TRUE(logged({"Interface.json", "/signal", "NoSuchSignal", "Canvas/MainMenu/SettingsButton"}));
    // The faults must be reported without the start being given up.
    EXPECT_FALSE(logged({"could not start"}));
    // The broken start button still starts the level (a plain rounded panel, its code shown as is).
    ASSERT_NE(run.Last("GameState"), nullptr);
    // StartButton lost both its sprite and its text code above, yet its click at 1.0 s must still
    // lead into the level.
    EXPECT_EQ((*run.Last("GameState"))["current"], "Gameplay");
}

} // namespace

TEST_F(InterfaceEndToEndTest, TheAboutPageSlidesInFromTheSettingsAndOnlyThenOpensThePrivacyLink) {
    // PrivacyButton is clicked twice: at 1.5 s, before the About page was asked for, and at 2.6 s,
    // 0.6 s after the click that brings it in. The script has no quit, so the run goes on to its
    // 30 second limit and must still exit with 0.
    const json script = json::parse(R"([
        {"at": 1.0, "action": "click", "target": "SettingsButton"},
        {"at": 1.5, "action": "click", "target": "PrivacyButton"},
        {"at": 2.0, "action": "click", "target": "AboutButton"},
        {"at": 2.6, "action": "click", "target": "PrivacyButton"},
        {"at": 3.0, "action": "click", "target": "AboutBackButton"},
        {"at": 3.6, "action": "click", "target": "SettingsCloseButton"}
    ])");
    std::vector<json> events = Run(script, "about");
    std::vector<double> opened;
    int refused = 0;
    for (const json& e : events) {
        if (e["event"] == "OpenUrl") {
            EXPECT_EQ(e["url"], "https://velmora.game/privacy");
            opened.push_back(e["time"].get<double>());
        }
        // The refused click shows up as an error log naming its target, so the button's name is
        // enough to find it.
        if (e["event"] == "Log" && e["level"] == "Error" &&
            e["message"].get<std::string>().find("PrivacyButton") != std::string::npos)
            ++refused;
    }
    // Before the page came in the link is not there to tap.
    ASSERT_EQ(opened.size(), 1u);
    // The bounds enclose the click at 2.6 s, which ties the one opened link to the second tap and
    // not to the one at 1.5 s.
    EXPECT_GT(opened[0], 2.5);
    EXPECT_LT(opened[0], 2.7);
    EXPECT_EQ(refused, 1);
    const std::vector<std::string> screens = Screens(events);
    // The script goes back at 3.0 s and closes the settings at 3.6 s; a BACK that closed them too
    // would disturb this count.
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "Window Settings closed"), 1) << "the page's BACK leaves the settings open";
}
