#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "PngPicture.h"
#include "engine/core/Engine.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderReport.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

namespace fs = std::filesystem;

using Png = render_test::PngPicture;

// A blank frame: what the renderer draws with the game's main camera (its background colour from the
// core scene) and nothing else, at the given size.
Png BlankFrame(int width, int height) {
    // The colour is read from the scene data, so a changed background there needs no change here.
    // Opaque black remains if no Camera is found, and the last one wins if there are several.
    nlohmann::json core = nlohmann::json::parse(std::ifstream(std::string(VELMORA_DATA_DIR) + "/scenes/Core.json"));
    engine::Color background{0, 0, 0, 1};
    for (const auto& object : core["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "Camera") {
                const auto& c = component["backgroundColor"];
                background = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
            }
    engine::SdlWindow window({"blank", width, height, true});
    engine::EngineConfig config;
    config.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    engine::Engine e(config);
    window.PollEvents(e);
    auto& camera = e.Scenes().CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = background;
    // The frame has to run and be drawn before ReadPixels, which must return the same layout as a
    // loaded PNG for Differs to compare the two.
    e.Frame(1.0 / 60, 1.0 / 60);
    window.Draw(e);
    Png blank;
    blank.width = width;
    blank.height = height;
    blank.rgba = window.ReadPixels();
    return blank;
}

// Share of a region's pixels that differ clearly from the same pixels of `other`.
double Differs(const Png& image, const Png& other, double x0, double y0, double x1, double y1) {
    // The index is computed from the size of `image` alone, so `other` must have the same
    // dimensions.
    int hits = 0, total = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
            const std::size_t i = static_cast<std::size_t>((y * image.width + x) * 4);
            int d = 0;
            // The bytes are promoted to int before the subtraction, so a darker pixel gives a
            // negative number and not a wrapped one. The three differences are summed: 20 per
            // channel makes 60 and does not count, 21 makes 63 and does.
            for (std::size_t k = 0; k < 3; ++k) d += std::abs(image.rgba[i + k] - other.rgba[i + k]);
            hits += d > 60 ? 1 : 0;
            ++total;
        }
    return total ? static_cast<double>(hits) / total : 0;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("velmora-shots-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Returns the exit code, or -1 when the shell did not exit normally. Each call overwrites
    // out.txt, so read it before the next run.
    int Run(const std::string& arguments) {
        std::string command = std::string(VELMORA_BINARY) + " --data-dir " + (folder / "data").string() + " " +
                              arguments + " > " + (folder / "out.txt").string() + " 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path folder;
};

TEST_F(ScreenshotTest, MainMenuAndALevelInPlayShowTheirUiAndArena) {
    std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    // The menu once the loading screen faded; play after the script pressed start and the HUD came in.
    ASSERT_EQ(Run("--offscreen --screen 270x480 --screenshot " + (folder / "menu.png").string() + " --at 2"), 0);
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --input " + script + " --screenshot " +
                  (folder / "play.png").string() + " --at 1.9"),
              0);
    Png menu, play;
    ASSERT_TRUE(menu.Load(folder / "menu.png"));
    ASSERT_TRUE(play.Load(folder / "play.png"));
    ASSERT_EQ(menu.width, 270);
    ASSERT_EQ(menu.height, 480);
    ASSERT_EQ(play.width, 270);
    ASSERT_EQ(play.height, 480);
    const Png blank = BlankFrame(270, 480);

    // Regions (fractions from the top-left) where the screens must have drawn something.
    struct Region {
        const char* what;
        double x0, y0, x1, y1;
    };
    const Region title{"menu title", 0.1, 0.15, 0.9, 0.24}, start{"start button", 0.3, 0.76, 0.7, 0.82};
    const Region counters{"HUD resource counters", 0.08, 0.025, 0.2, 0.045};
    const Region pause{"HUD pause button", 0.88, 0.035, 0.94, 0.06};
    // In play the court is measured below the tutorial's label over the player (a new player sees it).
    const Region court{"arena court", 0.1, 0.4, 0.9, 0.7}, playCourt{"arena court in play", 0.1, 0.57, 0.9, 0.75};
    const Region far{"arena basket end", 0.2, 0.2, 0.8, 0.35};
    for (const Region& r : {title, start, court})
        EXPECT_GT(Differs(menu, blank, r.x0, r.y0, r.x1, r.y1), 0.8) << r.what;
    for (const Region& r : {counters, pause, playCourt, far})
        EXPECT_GT(Differs(play, blank, r.x0, r.y0, r.x1, r.y1), 0.8) << r.what;

    auto orange = [](int r, int g, int b) { return r > 200 && g > 90 && g < 190 && b < 90; };
    auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    auto navy = [](int r, int g, int b) { return r < 70 && g < 80 && b > 50 && b > r + 20; };
    auto wood = [](int r, int g, int b) { return r > g && g > b && r - b > 50; };
    auto share = [](const Png& p, const Region& r, auto test) { return p.Share(r.x0, r.y0, r.x1, r.y1, test); };
    // The start button in the lower middle, the title's white letters at the top.
    EXPECT_GT(share(menu, start, orange), 0.5);
    EXPECT_GT(share(menu, title, white), 0.1);
    // In play the menu is gone, the HUD is up (dark counters, the white pause button) and the court fills
    // the middle of the screen.
    EXPECT_LT(share(play, start, orange), 0.05);
    EXPECT_GT(share(play, counters, navy), 0.6);
    EXPECT_GT(share(play, pause, white), 0.4); // around its dark icon
    EXPECT_LT(share(menu, pause, white), 0.2);
    EXPECT_GT(share(play, playCourt, wood), 0.8);
}

// The script wins its first level and loses its second: each result screen shows alone (the win's
// yellow title once stayed drawn under the loss's red one).
TEST_F(ScreenshotTest, AfterAWinTheNextLossShowsOnlyItsOwnResult) {
    std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        ASSERT_EQ(Run(std::string("--offscreen --screen 270x480 --dev --lang ") + lang + " --input " + script +
                      " --seconds 6 --screenshot " + (folder / "won.png").string() + " " +
                      (folder / "lost.png").string() + " --at 2.3 5.3"),
                  0);
        Png won, lost;
        ASSERT_TRUE(won.Load(folder / "won.png"));
        ASSERT_TRUE(lost.Load(folder / "lost.png"));
        auto yellow = [](int r, int g, int b) { return r > 200 && g > 170 && b < 140 && g - b > 60; };
        auto red = [](int r, int g, int b) { return r > 200 && g < 150 && b < 140; };
        // The title band at the top of the result screen.
        auto title = [](const Png& p, auto test) { return p.Share(0.05, 0.10, 0.95, 0.21, test); };
        EXPECT_GT(title(won, yellow), 0.03);
        EXPECT_LT(title(won, red), 0.003);
        EXPECT_GT(title(lost, red), 0.03);
        EXPECT_LT(title(lost, yellow), 0.003);
        // The first level's tutorial step still shows (the script never moves), but only in play.
        auto gesture = [](int r, int g, int b) { return r > 235 && g > 190 && b < 120; };
        EXPECT_LT(lost.Share(0, 0.55, 1, 1, gesture), 0.0005);
    }
}

// A new player's first level: the hints are on the screen while their step shows and gone once it is
// done (they were placed nowhere, so a new player saw no hint at all).
TEST_F(ScreenshotTest, TheTutorialHintsShowWhileTheirStepShowsAndGoWhenItIsDone) {
    const std::string three = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    // The script never moves: "drag to move" shows until the level is won.
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --lang ru --input " + three + " --seconds 2 --screenshot " +
                  (folder / "drag.png").string() + " --at 1.9"),
              0);
    // The player bot picks a ball up at 2.4 s ("swipe to shoot") and throws it into the basket at 5.2 s.
    std::ofstream(folder / "start.json") << R"([{"at": 1.0, "action": "click", "target": "StartButton"}])";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --seed 7 --autoplay --input " + (folder / "start.json").string() +
                  " --seconds 6.5 --screenshot " + (folder / "shoot.png").string() + " " +
                  (folder / "done.png").string() + " --at 3.5 6.0"),
              0);
    Png drag, shoot, done;
    ASSERT_TRUE(drag.Load(folder / "drag.png"));
    ASSERT_TRUE(shoot.Load(folder / "shoot.png"));
    ASSERT_TRUE(done.Load(folder / "done.png"));
    auto arrow = [](int r, int g, int b) { return r > 235 && g > 190 && b < 120; };   // the gesture's arrow
    auto plate = [](int r, int g, int b) { return r < 70 && g < 80 && b > 45 && b > r + 15; }; // the label's plate
    auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    auto gesture = [&](const Png& p) { return p.Share(0, 0.55, 1, 1, arrow); };
    auto label = [&](const Png& p) { return p.Share(0, 0.3, 1, 0.95, plate); };
    auto scoreHint = [&](const Png& p) { return p.Share(0.1, 0.9, 0.9, 0.96, white); }; // at the bottom
    for (const Png* shown : {&drag, &shoot}) {
        EXPECT_GT(gesture(*shown), 0.002);
        EXPECT_GT(label(*shown), 0.04);
        EXPECT_GT(scoreHint(*shown), 0.06);
    }
    // The field itself has navy walls and white wall tops in these bands (more of them in a wider
    // view), so a hint that went away leaves well under what a shown hint adds to them.
    EXPECT_LT(gesture(done), 0.0005);
    EXPECT_LT(label(done), 0.65 * std::min(label(drag), label(shoot)));
    EXPECT_LT(scoreHint(done), 0.65 * std::min(scoreHint(drag), scoreHint(shoot)));
}

// Continuing after a win loads the next level behind the transition overlay, which then clears.
TEST_F(ScreenshotTest, ALevelLoadsBehindTheTransitionOverlay) {
    std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --input " + script + " --seconds 4.5 --screenshot " +
                  (folder / "loading.png").string() + " " + (folder / "loaded.png").string() + " --at 2.8 4.2"),
              0);
    Png loading, loaded;
    ASSERT_TRUE(loading.Load(folder / "loading.png"));
    ASSERT_TRUE(loaded.Load(folder / "loaded.png"));
    auto overlay = [](int r, int g, int b) { return r < 40 && g > 30 && g < 55 && b > 90 && b < 115; };
    EXPECT_GT(loading.Share(0, 0, 1, 1, overlay), 0.8);
    EXPECT_LT(loaded.Share(0, 0, 1, 1, overlay), 0.05);
}

// The Violet skin's purple (jersey, shorts, headband), shaded or lit: nothing else on the court or in the
// shop is this colour (the Classic skin is blue, the opponent red, the court wood).
bool Purple(int r, int g, int b) { return b > g + 45 && r > g + 15 && b > 70; }

// How far below the Violet skin's trunk (its purple jersey and shorts) its head is drawn, in pixels
// (negative: above): the centroid of the dark hair near the trunk against the trunk's, in the play area.
double HeadBelowTrunk(const Png& p) {
    double tx = 0, ty = 0;
    int n = 0, lo[2] = {p.width, p.height}, hi[2] = {-1, -1};
    auto at = [&](int x, int y) { return p.At(x, y); };
    for (int y = static_cast<int>(0.4 * p.height); y < static_cast<int>(0.95 * p.height); ++y)
        for (int x = static_cast<int>(0.1 * p.width); x < static_cast<int>(0.9 * p.width); ++x) {
            const unsigned char* c = at(x, y);
            if (!Purple(c[0], c[1], c[2])) continue;
            tx += x, ty += y, ++n;
            lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], y), hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], y);
        }
    if (n < 20) return 0;
    const int w = hi[0] - lo[0] + 1, h = hi[1] - lo[1] + 1;
    double hair = 0;
    int dark = 0;
    for (int y = std::max(0, lo[1] - h); y < std::min(p.height, hi[1] + h); ++y)
        for (int x = std::max(0, lo[0] - w); x < std::min(p.width, hi[0] + w); ++x) {
            const unsigned char* c = at(x, y);
            if (c[0] < 60 && c[1] < 50 && c[2] < 70) hair += y, ++dark;
        }
    return dark < 20 ? 0 : hair / dark - ty / n;
}

// Wearing another skin through the console changes the model on the character in play and in the
// shop's preview of the worn skin, at once.
TEST_F(ScreenshotTest, TheWornSkinChangesOnTheCharacterInPlayAndInTheShopPreview) {
    std::ofstream(folder / "play.json") << R"([{"at": 0.5, "action": "click", "target": "StartButton"},
        {"at": 2.3, "action": "command", "line": "UnlocSkin Violet"}])";
    std::ofstream(folder / "shop.json") << R"([{"at": 1.0, "action": "click", "target": "ShopButton"},
        {"at": 2.6, "action": "command", "line": "UnlocSkin Violet"}])";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --input " + (folder / "shop.json").string() +
                  " --seconds 4 --screenshot " + (folder / "shopBefore.png").string() + " " +
                  (folder / "shopAfter.png").string() + " --at 2.5 3.5"),
              0);
    // The store remembers the skin worn: the second run puts the default one on again first.
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --command \"ChangeSkin Classic\" --input " +
                  (folder / "play.json").string() + " --seconds 3 --screenshot " + (folder / "before.png").string() +
                  " " + (folder / "after.png").string() + " --at 2.2 2.6"),
              0);
    Png before, after, shopBefore, shopAfter;
    ASSERT_TRUE(before.Load(folder / "before.png"));
    ASSERT_TRUE(after.Load(folder / "after.png"));
    ASSERT_TRUE(shopBefore.Load(folder / "shopBefore.png"));
    ASSERT_TRUE(shopAfter.Load(folder / "shopAfter.png"));
    // The player stands in the lower middle of the screen in play; the preview turns at the shop's top.
    auto player = [](const Png& p) { return p.Share(0.25, 0.45, 0.75, 0.85, Purple); };
    auto preview = [](const Png& p) { return p.Share(0.38, 0.07, 0.62, 0.21, Purple); };
    EXPECT_LT(player(before), 0.001);
    EXPECT_GT(player(after), 0.01);
    EXPECT_LT(preview(shopBefore), 0.001);
    EXPECT_GT(preview(shopAfter), 0.015);
}

// A knockdown throws the whole body off its feet (it once stayed upright while only its limbs flailed):
// it lands at about 3 s and gets up from 3.7 s.
TEST_F(ScreenshotTest, AKnockdownThrowsTheWholeBodyOffItsFeet) {
    std::ofstream(folder / "knock.json") << R"([{"at": 0.5, "action": "click", "target": "StartButton"},
        {"at": 2.5, "action": "command", "line": "KnockDown Player"}])";
    std::string steps;
    for (const char* step : {"DragToMove", "SwipeToShoot", "BallCapture", "SwipeToAttack"})
        steps += std::string(" --command \"CompleteTutorial ") + step + "\"";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --command \"UnlocSkin Violet\"" + steps + " --input " +
                  (folder / "knock.json").string() + " --seconds 4 --screenshot " + (folder / "standing.png").string() +
                  " " + (folder / "lying.png").string() + " --at 2.4 3.2"),
              0);
    Png standing, lying;
    ASSERT_TRUE(standing.Load(folder / "standing.png"));
    ASSERT_TRUE(lying.Load(folder / "lying.png"));
    // Seen from behind, the head is above the trunk; thrown towards the camera (away from the opponent
    // up the court) the body lies on its back with the head nearest: drawn below the trunk.
    EXPECT_LT(HeadBelowTrunk(standing), -5);
    EXPECT_GT(HeadBelowTrunk(lying), 5);
}

TEST_F(ScreenshotTest, MismatchedScreenshotOptionsAreRejectedWithAClearMessage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // The first case has a file without a moment, the second a matching pair whose moment is
    // negative.
    for (Case c : {Case{"--offscreen --screenshot a.png", "1 files but 0 --at moments"},
                   Case{"--offscreen --screenshot a.png --at -1", "is before the start"}}) {
        SCOPED_TRACE(c.arguments);
        EXPECT_NE(Run(c.arguments), 0);
        std::FILE* out = std::fopen((folder / "out.txt").string().c_str(), "r");
        ASSERT_NE(out, nullptr);
        // At most 4095 bytes are read, so the message has to appear within that much output.
        char buffer[4096] = {};
        std::size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, out);
        std::fclose(out);
        EXPECT_NE(std::string(buffer, n).find(c.message), std::string::npos) << std::string(buffer, n);
    }
}

} // namespace

// A level's intro (its number and what is new) shows over the field as its round begins and goes a few
// seconds later; the zone bar names the zone throughout. Level17 (zone 5, "DESERT"), every tutorial done.
TEST_F(ScreenshotTest, TheLevelIntroShowsAsTheRoundBeginsAndTheZoneBarNamesTheZone) {
    fs::create_directories(folder / "data");
    const std::string store = (folder / "data" / "preferences.db").string();
    ASSERT_EQ(std::system(("sqlite3 '" + store +
                           "' \"pragma application_id=1449946482; pragma user_version=1; "
                           "CREATE TABLE preferences (  key TEXT PRIMARY KEY NOT NULL,  value NOT NULL CHECK (typeof(value) IN "
                           "('integer', 'real', 'text'))) WITHOUT ROWID; "
                           "insert into preferences values ('vlm.zone', 4), ('vlm.level', 0), "
                           "('vlm.tutorialDragToMove', 1), ('vlm.tutorialSwipeToShoot', 1), "
                           "('vlm.tutorialBallCapture', 1), ('vlm.tutorialSwipeToAttack', 1)\"")
                              .c_str()),
              0);
    std::ofstream(folder / "start.json") << R"([{"at": 1.0, "action": "click", "target": "StartButton"}])";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --seed 7 --autoplay --lang ru --input " + (folder / "start.json").string() +
                  " --seconds 8 --screenshot " + (folder / "intro.png").string() + " " + (folder / "later.png").string() +
                  " --at 3.0 7.5"),
              0);
    Png intro, later;
    ASSERT_TRUE(intro.Load(folder / "intro.png"));
    ASSERT_TRUE(later.Load(folder / "later.png"));
    auto plate = [](int r, int g, int b) { return r < 60 && g < 70 && b > 45 && b > r + 15; }; // the intro's plate
    auto gold = [](int r, int g, int b) { return r > 215 && g > 160 && g < 235 && b < 120; };   // "LEVEL 17"
    auto white = [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; };
    auto panel = [&](const Png& p) { return p.Share(0.12, 0.33, 0.88, 0.42, plate); };
    auto title = [&](const Png& p) { return p.Share(0.2, 0.33, 0.8, 0.375, gold); };
    auto zoneName = [&](const Png& p) { return p.Share(0.3, 0.103, 0.7, 0.124, white); }; // under the level bar
    EXPECT_GT(panel(intro), 0.35);
    EXPECT_GT(title(intro), 0.03);
    EXPECT_LT(panel(later), 0.1);
    for (const Png* p : {&intro, &later}) EXPECT_GT(zoneName(*p), 0.015);
}

namespace {

// Writes a fresh store into the run's data folder holding `rows` (SQL value rows), as a player who got
// that far would have it.
void SeedStore(const fs::path& folder, const std::string& rows) {
    fs::remove_all(folder / "data");
    fs::create_directories(folder / "data");
    const std::string store = (folder / "data" / "preferences.db").string();
    ASSERT_EQ(std::system(("sqlite3 '" + store +
                           "' \"pragma application_id=1449946482; pragma user_version=1; "
                           "CREATE TABLE preferences (  key TEXT PRIMARY KEY NOT NULL,  value NOT NULL CHECK (typeof(value) IN "
                           "('integer', 'real', 'text'))) WITHOUT ROWID; insert into preferences values " +
                           rows + "\"")
                              .c_str()),
              0);
}

double Luminance(const Png& p, double x0, double y0, double x1, double y1) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
        for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x) {
            const unsigned char* c = p.At(x, y);
            sum += 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2], ++n;
        }
    return n ? sum / n : 0;
}

} // namespace

// The shop's skin tiles at 9:16: each page's frames in its rarity's colour (Common blue, Chest orange,
// Epic purple), a locked skin's frame veiled darker than an owned one's, and only the worn skin with
// the green "worn" plate. Three tiles of the first row on each page, read left to right.
TEST_F(ScreenshotTest, TheSkinTilesFramesTellTheRaritiesApartAndTheOwnedLockedAndWornSkins) {
    using Hue = bool (*)(int, int, int);
    struct Case {
        const char* page;
        const char* store;
        const char* states; // per tile: W worn, O owned, L locked
        Hue hue;
    };
    const Case cases[] = {
        {"Common", "('vlm.unlockedSkinCrimson', 1)", "WOL",
         [](int r, int g, int b) { return b > r + 80 && g > 120; }},
        {"Chest", "('vlm.resource.Key', 3), ('vlm.unlockedSkinBoxer', 1), ('vlm.unlockedSkinMint', 1), ('vlm.currentSkin', 'Mint')",
         "OLW", [](int r, int g, int b) { return r > 200 && b < 110 && r > g + 50; }},
        {"Epic", "('vlm.resource.Coin', 150), ('vlm.skinPriceMultiplierCommon', 4), ('vlm.unlockedSkinGolden', 1)", "OLL",
         [](int r, int g, int b) { return r > g + 60 && b > g + 80; }},
    };
    std::ofstream(folder / "shop.json") << R"([{"at": 1.0, "action": "click", "target": "ShopButton"}])";
    // The first row's tiles in a 540 x 960 picture: the first pixel column of each (its frame is three
    // and a half pixels wide) and their width.
    const double left[3] = {61.0 / 540, 206.0 / 540, 351.0 / 540}, tileWidth = 127.0 / 540;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SeedStore(folder, std::string("('vlm.level', 0), ") + c.store);
        ASSERT_EQ(Run("--offscreen --screen 540x960 --dev --input " + (folder / "shop.json").string() +
                      " --seconds 3 --screenshot " + (folder / "shop.png").string() + " --at 2.5"),
                  0);
        Png shop;
        ASSERT_TRUE(shop.Load(folder / "shop.png"));
        auto green = [](int r, int g, int b) { return g > r + 80 && g > b + 50; };
        double brightestLocked = 0, dimmestOwned = 1e9;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(::testing::Message() << "tile " << i + 1 << " (" << c.states[i] << ")");
            // The frame's left edge, between the rarity tag and the tokens; the plate's band at the bottom.
            const double x0 = left[i] + 0.5 / 540, x1 = left[i] + 3.5 / 540, y0 = 0.43, y1 = 0.48;
            const double plate = shop.Share(left[i] + 0.3 * tileWidth, 0.5, left[i] + 0.7 * tileWidth, 0.515, green);
            const double luminance = Luminance(shop, x0, y0, x1, y1);
            if (c.states[i] == 'L') {
                brightestLocked = std::max(brightestLocked, luminance);
                EXPECT_LT(plate, 0.02);
                continue;
            }
            dimmestOwned = std::min(dimmestOwned, luminance);
            EXPECT_GT(shop.Share(x0, y0, x1, y1, c.hue), 0.8) << "the frame in the rarity's colour";
            if (c.states[i] == 'W') EXPECT_GT(plate, 0.3) << "the worn plate";
            else EXPECT_LT(plate, 0.02) << "no worn plate on a skin only owned";
        }
        EXPECT_LT(brightestLocked, 0.75 * dimmestOwned) << "a locked skin's frame is veiled";
    }
}

// A draw's winner is revealed once its lottery ends: the won skin's model turns in on the card (the
// Violet skin, the only Common one still locked), while the shop's preview keeps the skin worn before
// the tap until the player chooses; WEAR closes the reveal and the preview shows the new skin.
TEST_F(ScreenshotTest, TheWonSkinsModelIsRevealedAfterTheLotteryAndWornFromTheReveal) {
    SeedStore(folder, "('vlm.level', 0), ('vlm.resource.Coin', 100), ('vlm.unlockedSkinCrimson', 1), "
                      "('vlm.unlockedSkinLime', 1), ('vlm.unlockedSkinSunny', 1)");
    std::ofstream(folder / "draw.json") << R"([{"at": 1.0, "action": "click", "target": "ShopButton"},
        {"at": 1.5, "action": "click", "target": "DrawCoinsButton"},
        {"at": 4.2, "action": "click", "target": "RevealWearButton"}])";
    ASSERT_EQ(Run("--offscreen --screen 540x960 --dev --input " + (folder / "draw.json").string() +
                  " --seconds 5 --screenshot " + (folder / "lottery.png").string() + " " + (folder / "reveal.png").string() +
                  " " + (folder / "worn.png").string() + " --at 2.2 3.9 4.8"),
              0);
    Png lottery, reveal, worn;
    ASSERT_TRUE(lottery.Load(folder / "lottery.png"));
    ASSERT_TRUE(reveal.Load(folder / "reveal.png"));
    ASSERT_TRUE(worn.Load(folder / "worn.png"));
    // The card's model stands in the middle of the screen; the shop's preview turns at its top. Violet's
    // purple is bluer than the magenta of the owned Crimson skin's tile under the card.
    auto violet = [](int r, int g, int b) { return Purple(r, g, b) && b > r + 20; };
    auto model = [&](const Png& p) { return p.Share(0.4, 0.34, 0.6, 0.54, violet); };
    auto preview = [](const Png& p) { return p.Share(0.38, 0.07, 0.62, 0.21, Purple); };
    auto white = [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; };
    auto name = [&](const Png& p) { return p.Share(0.3, 0.55, 0.7, 0.59, white); }; // "VIOLET" under the model
    EXPECT_LT(model(lottery), 0.002) << "nothing revealed while the lottery runs";
    EXPECT_LT(preview(lottery), 0.001) << "the preview does not give the result away";
    EXPECT_GT(model(reveal), 0.05) << "the won skin's model on the card";
    EXPECT_GT(name(reveal), 0.05) << "and its name";
    EXPECT_LT(preview(reveal), 0.001) << "the preview waits for the player's choice";
    EXPECT_LT(model(worn), 0.01) << "the reveal closed";
    EXPECT_GT(preview(worn), 0.015) << "the preview shows the skin now worn";
}

// The result screen's button after a loss says RETRY (it once said CONTINUE): the white letters drawn
// on the green button are as wide as the translated RETRY laid out with the game's bold font at the
// button's size, centred on it, and clearly not as wide as CONTINUE would be. The script wins its first
// level and loses its second; the win's CONTINUE is measured the same way.
TEST_F(ScreenshotTest, TheLossScreensButtonSaysRetryAndTheWinsContinue) {
    const nlohmann::json table =
        nlohmann::json::parse(std::ifstream(std::string(VELMORA_DATA_DIR) + "/assets/localization/Localization.json"));
    auto translation = [&](const char* code, const std::string& field) {
        for (const auto& entry : table["localizations"])
            if (entry["code"] == code) return entry[field].get<std::string>();
        return std::string();
    };
    // The button's label as authored: bold, 76 units, best fit in the 560 x 170 button; one canvas unit
    // is half a pixel at 540 x 960.
    engine::RenderReport report;
    engine::FontAtlas atlas(report);
    auto laidOutWidth = [&](const std::string& text) {
        std::vector<engine::TextRun> runs = engine::RichText::Parse(text, false, engine::Color::White(), 76);
        for (engine::TextRun& run : runs) run.bold = true;
        return 0.5 * engine::TextLayout::LayoutToFit(atlas, runs, {560, 170}, engine::TextAnchor::MiddleCenter, 1, 0.5f, 0.5f)
                         .size.x;
    };
    // The white letters inside the green button in the lower part of the picture: their width and the
    // offset of their middle from the button's, in pixels.
    struct Ink {
        double width = 0, offCentre = 1e9;
    };
    auto ink = [](const Png& p) {
        auto green = [](int r, int g, int b) { return g > 150 && g > r + 60 && g > b + 40; };
        auto at = [&](int x, int y) { return p.At(x, y); };
        int left = p.width, right = -1, top = p.height, bottom = -1;
        for (int y = p.height * 7 / 10; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (const unsigned char* c = at(x, y); green(c[0], c[1], c[2]))
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        Ink out;
        if (right < 0) return out;
        int inkLeft = p.width, inkRight = -1;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (const unsigned char* c = at(x, y); c[0] > 200 && c[1] > 200 && c[2] > 200)
                    inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
        if (inkRight < 0) return out;
        out.width = inkRight - inkLeft + 1;
        out.offCentre = (inkLeft + inkRight) / 2.0 - (left + right) / 2.0;
        return out;
    };
    const std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    struct Case {
        const char* lang;
        const char* field;
    };
    for (const Case c : {Case{"en", "textEN_US"}, Case{"ru", "textRU"}, Case{"pl", "textPL"}}) {
        SCOPED_TRACE(c.lang);
        fs::remove_all(folder / "data"); // a language once shown is stored and wins over --lang
        ASSERT_EQ(Run(std::string("--offscreen --screen 540x960 --dev --lang ") + c.lang + " --input " + script +
                      " --seconds 6 --screenshot " + (folder / "won.png").string() + " " + (folder / "lost.png").string() +
                      " --at 2.3 5.3"),
                  0);
        Png won, lost;
        ASSERT_TRUE(won.Load(folder / "won.png"));
        ASSERT_TRUE(lost.Load(folder / "lost.png"));
        const double retry = laidOutWidth(translation("RETRY", c.field));
        const double proceed = laidOutWidth(translation("CONTINUE", c.field));
        ASSERT_GT(std::abs(retry - proceed), 0.25 * std::min(retry, proceed)) << "the two words must look apart";
        struct Shot {
            const char* what;
            const Png& picture;
            double expected;
        };
        for (const Shot& shot : {Shot{"lost: RETRY", lost, retry}, Shot{"won: CONTINUE", won, proceed}}) {
            SCOPED_TRACE(shot.what);
            const Ink drawn = ink(shot.picture);
            EXPECT_NEAR(drawn.width, shot.expected, 4 + 0.08 * shot.expected);
            EXPECT_NEAR(drawn.offCentre, 0, 4);
        }
    }
}

// A notched phone (--safe-area): in play the HUD keeps out of the insets (the counters and the pause
// button below the notch, the pause button clear of the right edge's strip) while the arena still fills
// the whole screen; without insets they sit at the top as before.
TEST_F(ScreenshotTest, TheHudKeepsOutOfTheSafeAreaInsetsOfANotchedScreen) {
    const std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    const int top = 90, right = 30; // of 540x960
    ASSERT_EQ(Run("--offscreen --screen 540x960 --dev --input " + script + " --screenshot " +
                  (folder / "plain.png").string() + " --at 1.9"),
              0);
    ASSERT_EQ(Run("--offscreen --screen 540x960 --safe-area " + std::to_string(top) + "," + std::to_string(right) +
                  ",60,0 --dev --input " + script + " --screenshot " + (folder / "notched.png").string() + " --at 1.9"),
              0);
    Png plain, notched;
    ASSERT_TRUE(plain.Load(folder / "plain.png"));
    ASSERT_TRUE(notched.Load(folder / "notched.png"));
    ASSERT_EQ(notched.width, 540);
    ASSERT_EQ(notched.height, 960);

    auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    auto navy = [](int r, int g, int b) { return r < 70 && g < 80 && b > 50 && b > r + 20; };
    auto wood = [](int r, int g, int b) { return r > g && g > b && r - b > 50; };
    struct Region {
        double x0, y0, x1, y1;
        Region Moved(double dx, double dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    };
    const Region counters{0.08, 0.025, 0.2, 0.045}, pause{0.88, 0.035, 0.94, 0.06};
    const double down = static_cast<double>(top) / 960, left = -static_cast<double>(right) / 540;
    auto share = [](const Png& p, const Region& r, auto test) { return p.Share(r.x0, r.y0, r.x1, r.y1, test); };
    struct Case {
        const char* what;
        const Png* picture;
        Region counters, pause;
    };
    for (const Case& c : {Case{"no insets", &plain, counters, pause},
                          Case{"notched", &notched, counters.Moved(0, down), pause.Moved(left, down)}}) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(share(*c.picture, c.counters, navy), 0.6);
        EXPECT_GT(share(*c.picture, c.pause, white), 0.4); // around its dark icon
    }
    // Under the notch, where they sat without insets, neither is drawn; the court still fills the middle.
    EXPECT_LT(share(notched, counters, navy), 0.3);
    EXPECT_LT(share(notched, pause, white), 0.2);
    EXPECT_GT(notched.Share(0.1, 0.57, 0.9, 0.75, wood), 0.8);
}
