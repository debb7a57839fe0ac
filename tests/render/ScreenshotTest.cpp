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
#include <stb/stb_image.h>

#include "engine/core/Engine.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

namespace fs = std::filesystem;

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    bool Load(const fs::path& file) {
        int channels = 0;
        stbi_set_flip_vertically_on_load(0);
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        if (!data) return false;
        rgba.assign(data, data + static_cast<std::size_t>(width * height * 4));
        stbi_image_free(data);
        return true;
    }
    // Share of the pixels of a region (fractions of the image, from the top-left) that `test` accepts.
    template <typename F> double Share(double x0, double y0, double x1, double y1, F test) const {
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
                ++total;
            }
        return total ? static_cast<double>(hits) / total : 0;
    }
};

// A blank frame: what the renderer draws with the game's main camera (its background colour from the
// core scene) and nothing else, at the given size.
Png BlankFrame(int width, int height) {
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
    int hits = 0, total = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width); ++x) {
            const std::size_t i = static_cast<std::size_t>((y * image.width + x) * 4);
            int d = 0;
            for (std::size_t k = 0; k < 3; ++k) d += std::abs(image.rgba[i + k] - other.rgba[i + k]);
            hits += d > 60 ? 1 : 0;
            ++total;
        }
    return total ? static_cast<double>(hits) / total : 0;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("velmora-shots-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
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
    auto scoreHint = [&](const Png& p) { return p.Share(0.1, 0.2, 0.9, 0.26, white); }; // under the scores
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
    auto at = [&](int x, int y) { return &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)]; };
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
    for (Case c : {Case{"--offscreen --screenshot a.png", "1 files but 0 --at moments"},
                   Case{"--offscreen --screenshot a.png --at -1", "is before the start"}}) {
        SCOPED_TRACE(c.arguments);
        EXPECT_NE(Run(c.arguments), 0);
        std::FILE* out = std::fopen((folder / "out.txt").string().c_str(), "r");
        ASSERT_NE(out, nullptr);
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
