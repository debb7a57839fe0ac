// The round as the player sees it: the real game on SDL's offscreen driver, driven by a finger
// script, judged by the pixels of its screenshots. These exist because every world-level check passed
// while the picture ran the other way: a drag to the right ran the character to the left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include "PngPicture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Pixel {
    int x = 0, y = 0;
};

struct Blob {
    std::vector<Pixel> pixels;
    double x = 0, y = 0; // centroid, pixels from the top-left
    int left = 0, right = 0, top = 0, bottom = 0;
    bool Found() const { return pixels.size() >= 20; }
    double Aspect() const { return static_cast<double>(bottom - top + 1) / (right - left + 1); }
};

struct Picture : render_test::PngPicture {
    template <typename F> std::vector<bool> Mask(F test, double fromTop) const {
        std::vector<bool> mask(static_cast<std::size_t>(width * height), false);
        for (int y = static_cast<int>(fromTop * height); y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = At(x, y);
                mask[static_cast<std::size_t>(y * width + x)] = test(p[0], p[1], p[2]);
            }
        return mask;
    }
    // The largest 4-connected region of the mask.
    Blob Largest(std::vector<bool> mask) const {
        Blob best;
        std::vector<Pixel> stack;
        for (int start = 0; start < width * height; ++start) {
            if (!mask[static_cast<std::size_t>(start)]) continue;
            Blob blob;
            mask[static_cast<std::size_t>(start)] = false;
            stack.push_back({start % width, start / width});
            while (!stack.empty()) {
                const Pixel p = stack.back();
                stack.pop_back();
                blob.pixels.push_back(p);
                const Pixel next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (const Pixel& q : next) {
                    if (q.x < 0 || q.y < 0 || q.x >= width || q.y >= height) continue;
                    const auto i = static_cast<std::size_t>(q.y * width + q.x);
                    if (!mask[i]) continue;
                    mask[i] = false;
                    stack.push_back(q);
                }
            }
            if (blob.pixels.size() > best.pixels.size()) best = std::move(blob);
        }
        if (best.pixels.empty()) return best;
        best.left = best.top = 1 << 30;
        for (const Pixel& p : best.pixels) {
            best.x += p.x;
            best.y += p.y;
            best.left = std::min(best.left, p.x);
            best.right = std::max(best.right, p.x);
            best.top = std::min(best.top, p.y);
            best.bottom = std::max(best.bottom, p.y);
        }
        best.x /= static_cast<double>(best.pixels.size());
        best.y /= static_cast<double>(best.pixels.size());
        return best;
    }
};

// The default skin's jersey and shorts (the trunk): a saturated blue, lit or shaded, greener than the
// navy walls; the stands' spectators are paler.
bool SkinBlue(int r, int g, int b) { return b > 110 && b > g + 50 && g > r + 20 && r < 90; }
// A ball: orange, between the court's pale wood and the opponent's red.
bool BallOrange(int r, int g, int b) { return r > 180 && g > 80 && g < 160 && b < 80 && g - b > 40; }
// The opponent's jersey: a deep red, far redder than the salmon paint under the basket, and warmer
// (less blue than green) than the crimson spots painted on some courts.
bool JerseyRed(int r, int g, int b) { return r > 120 && g < 90 && r > 2.3 * g && r > 2.3 * b && b < g; }
// Below the HUD and the stands: where the court and the characters are drawn.
constexpr double PlayArea = 0.3;

// The player's trunk, the largest patch of the skin's blue on the court.
Blob Player(const Picture& picture) { return picture.Largest(picture.Mask(SkinBlue, PlayArea)); }
// The opponent's trunk.
Blob Opponent(const Picture& picture) { return picture.Largest(picture.Mask(JerseyRed, PlayArea)); }

// A ball that is drawn in `after` where `before` showed no ball near (radius pixels): the ball in
// flight, not the loose balls that the camera's drift moves by a few pixels.
Blob NewBall(const Picture& before, const Picture& after, int radius) {
    const std::vector<bool> old = before.Mask(BallOrange, PlayArea);
    std::vector<bool> near(old.size(), false);
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) {
            if (!old[static_cast<std::size_t>(y * before.width + x)]) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx >= 0 && qy >= 0 && qx < before.width && qy < before.height)
                        near[static_cast<std::size_t>(qy * before.width + qx)] = true;
                }
        }
    std::vector<bool> fresh = after.Mask(BallOrange, PlayArea);
    for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = fresh[i] && !near[i];
    return after.Largest(std::move(fresh));
}

// The separate balls drawn on and around the player's trunk: the carried column above the head and the
// ball in its hands beside it (lower on the screen when the character faces the camera).
int BallsOnPlayer(const Picture& picture, const Blob& player) {
    const int width = player.right - player.left + 1;
    const int x0 = std::max(0, player.left - width), x1 = std::min(picture.width, player.right + width + 1);
    const int y0 = std::max(0, player.top - 4 * width), y1 = std::min(picture.height, player.bottom + width + 1);
    std::vector<bool> around = picture.Mask(BallOrange, 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (x < x0 || x >= x1 || y < y0 || y >= y1) around[static_cast<std::size_t>(y * picture.width + x)] = false;
    int balls = 0;
    for (Blob blob = picture.Largest(around); blob.pixels.size() >= 60; blob = picture.Largest(around)) {
        ++balls;
        for (const Pixel& p : blob.pixels) around[static_cast<std::size_t>(p.y * picture.width + p.x)] = false;
    }
    return balls;
}

json Pointer(double at, const char* phase, double x, double y) {
    return {{"at", at}, {"action", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}};
}

// A short stroke, `length` pixels long, in the direction from where `from` is drawn towards where `to`
// is drawn on `picture`. It starts low in the middle of the screen, where a thumb rests (and no coin
// on the court is touched); a picture's rows count from the top, a script's from the bottom.
json SwipeTowards(double at, const Blob& from, const Blob& to, double length, const Picture& picture) {
    const double dx = to.x - from.x, dy = from.y - to.y, d = std::hypot(dx, dy);
    const double x = picture.width * 0.5, y = picture.height * 0.2;
    return {{"at", at},
            {"action", "swipe"},
            {"from", {x, y}},
            {"to", {x + dx / d * length, y + dy / d * length}},
            {"duration", 0.05}};
}

std::vector<json> ReadEvents(const fs::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
}

// The first event that has every field of `fields`, or null.
const json* Find(const std::vector<json>& events, const json& fields) {
    for (const json& e : events) {
        bool all = true;
        for (const auto& [key, value] : fields.items()) all = all && e.contains(key) && e[key] == value;
        if (all) return &e;
    }
    return nullptr;
}

class RoundPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("velmora-round-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the game offscreen on a fresh profile with `script`; `shots` are (file, seconds) pairs.
    void Play(const std::string& options, const json& script, const std::vector<std::pair<std::string, double>>& shots) {
        fs::remove_all(folder / "events.jsonl");
        fs::remove_all(folder / "data");
        std::ofstream(folder / "script.json") << script.dump();
        std::string command = std::string(VELMORA_BINARY) + " --offscreen --data-dir " + (folder / "data").string() +
                              " --input " + (folder / "script.json").string() + " " + options;
        for (const auto& [file, at] : shots) command += " --screenshot " + (folder / file).string() + " --at " + std::to_string(at);
        command += " > " + (folder / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    }
    Picture Shot(const std::string& file) {
        Picture picture;
        EXPECT_TRUE(picture.Load(folder / file)) << file;
        return picture;
    }
    fs::path folder;
};

// A finger held on the touch area and moved by (dx, dy) pixels runs the character that way on the
// picture, on phones of every shape.
TEST_F(RoundPictureTest, ADragMovesThePlayerWhereTheFingerGoesOnScreen) {
    struct Case {
        const char* what;
        int width, height;
        double dx;
    };
    for (const Case& c : {Case{"9:16, right", 270, 480, 60}, Case{"9:19.5, right", 270, 585, 60},
                          Case{"3:4, right", 360, 480, 60}, Case{"9:16, left", 270, 480, -60}}) {
        SCOPED_TRACE(c.what);
        const double x = c.width * 0.5, y = c.height * 0.3;
        const json script = json::array({{{"at", 0.5}, {"action", "click"}, {"target", "StartButton"}},
                                         Pointer(3.0, "down", x, y), Pointer(3.05, "move", x + c.dx / 2, y),
                                         Pointer(3.1, "move", x + c.dx, y), Pointer(4.2, "up", x + c.dx, y),
                                         {{"at", 4.5}, {"action", "quit"}}});
        Play("--dpi 110 --screen " + std::to_string(c.width) + "x" + std::to_string(c.height), script,
             {{"still.png", 3.0}, {"moved.png", 4.1}});
        const Blob before = Player(Shot("still.png")), after = Player(Shot("moved.png"));
        ASSERT_TRUE(before.Found() && after.Found());
        const double moved = (after.x - before.x) / c.width;
        EXPECT_GT(moved * (c.dx > 0 ? 1 : -1), 0.06) << "from " << before.x << " to " << after.x;
        EXPECT_LT(std::abs(after.y - before.y), std::abs(after.x - before.x)); // sideways, not up or down
    }
}

// The player walks onto a ball, stands, and swipes sideways (away from the basket and the opponent:
// a free throw). The ball in flight is drawn on the side the finger went, clear of the player.
TEST_F(RoundPictureTest, ASwipeThrowsTheBallWhereTheFingerGoesOnScreen) {
    for (double dx : {100.0, -100.0}) {
        SCOPED_TRACE(dx > 0 ? "right" : "left");
        const json script = json::array({{{"at", 0.5}, {"action", "click"}, {"target", "StartButton"}},
                                         Pointer(3.0, "down", 135, 150), Pointer(3.05, "move", 175, 180),
                                         Pointer(3.1, "move", 215, 210), Pointer(4.0, "up", 215, 210),
                                         {{"at", 5.0}, {"action", "swipe"}, {"from", {135, 150}}, {"to", {135 + dx, 150}},
                                          {"duration", 0.05}},
                                         {{"at", 5.6}, {"action", "quit"}}});
        Play("--dpi 110 --screen 270x480", script, {{"aim.png", 5.0}, {"flight.png", 5.4}});
        const Picture aim = Shot("aim.png"), flight = Shot("flight.png");
        const Blob player = Player(aim);
        const Blob ball = NewBall(aim, flight, 8);
        ASSERT_TRUE(player.Found());
        ASSERT_TRUE(ball.Found()) << "no ball in flight";
        EXPECT_GT((ball.x - player.x) * (dx > 0 ? 1 : -1) / aim.width, 0.15)
            << "player at " << player.x << ", ball at " << ball.x;
    }
}

// On Level04 the player walks onto the vertical bumper and waits for it to strike: the body is seen
// lifted off the floor, and then lying on it, not standing (the trunk, taller than wide standing, lies
// wider than tall).
TEST_F(RoundPictureTest, ABumperThrowsTheCharacterOffItsFeet) {
    const json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                     Pointer(3.0, "down", 270, 300), Pointer(3.05, "move", 330, 375),
                                     Pointer(3.1, "move", 390, 450), Pointer(5.1, "up", 390, 450),
                                     {{"at", 8.5}, {"action", "quit"}}});
    Play("--dev --command \"LoadStage 0 3\" --screen 540x960", script, // Level04
         {{"standing.png", 6.5}, {"flung.png", 7.3}, {"down.png", 8.3}});
    const Blob standing = Player(Shot("standing.png")), flung = Player(Shot("flung.png")), down = Player(Shot("down.png"));
    ASSERT_TRUE(standing.Found() && flung.Found() && down.Found());
    EXPECT_GT(standing.Aspect(), 1.05); // upright: taller than wide
    EXPECT_LT(flung.bottom, standing.bottom - 0.04 * 960) << "the feet never left the floor";
    EXPECT_LT(down.Aspect(), 0.95) << "still upright after the hit";
}

// The bot collects and shoots on Level01; at moments when it has carried the same number of balls for a
// while (read from the event file's snapshots), the picture shows that many balls on the player.
TEST_F(RoundPictureTest, TheCarriedBallsAllShowOnThePlayer) {
    const json script = json::array({{{"at", 0.5}, {"action", "click"}, {"target", "StartButton"}}});
    const std::vector<double> moments{2.9, 4.0, 5.5};
    std::vector<std::pair<std::string, double>> shots;
    for (std::size_t i = 0; i < moments.size(); ++i) shots.emplace_back("carry" + std::to_string(i) + ".png", moments[i]);
    Play("--screen 540x960 --autoplay --seed 1 --seconds 6 --snapshots 0.1 --events " + (folder / "events.jsonl").string(),
         script, shots);
    std::vector<std::pair<double, int>> carried; // (time, balls) of every snapshot
    std::ifstream events(folder / "events.jsonl");
    for (std::string line; std::getline(events, line);) {
        const json e = json::parse(line);
        if (e["event"] == "Snapshot" && e["player"].is_object()) carried.emplace_back(e["time"].get<double>(), e["player"]["carried"].get<int>());
    }
    int checked = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE(shots[i].first);
        // The count around the moment, if it held for 0.3 s on both sides.
        int count = -1;
        bool steady = true;
        for (const auto& [time, balls] : carried) {
            if (std::abs(time - moments[i]) > 0.3) continue;
            if (count >= 0 && balls != count) steady = false;
            count = balls;
        }
        if (!steady || count < 1) continue;
        const Picture picture = Shot(shots[i].first);
        const Blob player = Player(picture);
        ASSERT_TRUE(player.Found());
        EXPECT_EQ(BallsOnPlayer(picture, player), count);
        checked += count >= 2 ? 1 : 0;
    }
    EXPECT_GE(checked, 2) << "the bot carried two or more balls at too few of the moments";
}

// A finger on the touch area, low in the middle of the screen, pushed `pixels` from where it went down
// in the direction from `from` towards `to` as drawn on `picture` and held from `at` for `seconds`.
// It is held still for longer than a stroke takes, so its release is no swipe.
void DragTowards(json& script, double at, double seconds, const Blob& from, const Blob& to, double pixels,
                 const Picture& picture) {
    seconds = std::max(seconds, 0.4);
    const double dx = to.x - from.x, dy = from.y - to.y, d = std::hypot(dx, dy);
    const double x = picture.width * 0.5, y = picture.height * 0.2;
    script.push_back(Pointer(at, "down", x, y));
    script.push_back(Pointer(at + 0.05, "move", x + dx / d * pixels / 2, y + dy / d * pixels / 2));
    script.push_back(Pointer(at + 0.1, "move", x + dx / d * pixels, y + dy / d * pixels));
    script.push_back(Pointer(at + seconds, "up", x + dx / d * pixels, y + dy / d * pixels));
}

// The distance between the player and the opponent on the floor at `time`, from the event file's
// last snapshot by then (negative when there is none).
double Apart(const std::vector<json>& events, double time) {
    double apart = -1;
    for (const json& e : events) {
        if (e["event"] != "Snapshot" || !e["player"].is_object() || !e["enemy"].is_object()) continue;
        if (e["time"].get<double>() > time + 1e-6) break;
        const json &p = e["player"]["position"], &q = e["enemy"]["position"];
        apart = std::hypot(p[0].get<double>() - q[0].get<double>(), p[2].get<double>() - q[2].get<double>());
    }
    return apart;
}

// The attack lesson (the second zone's first level): the opponent stops, holding two balls. The
// empty-handed player walks towards where the opponent is drawn, looking again after each short walk
// as a person would. From just beyond playerMinDistanceFromEnemyToTackle (closer, any stroke strikes)
// a stroke towards the opponent as drawn starts a strike, and the same stroke turned away does not.
// The player runs on at the opponent and strokes at it as drawn until a strike takes a ball. Read
// mirrored, the walk and the strokes would all go the other way.
TEST_F(RoundPictureTest, ATackleSwipedAtTheOpponentAsDrawnTakesItsBall) {
    const std::string options = "--dev --command \"LoadStage 1 0\" --screen 540x960 --snapshots 0.05";
    const std::string events = " --events " + (folder / "events.jsonl").string();
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    double now = 6.0;
    Picture picture;
    Blob player, opponent;
    // Plays the script up to `now` and looks: where both are drawn, how far apart they are.
    const auto look = [&] {
        json run = script;
        run.push_back({{"at", now + 0.1}, {"action", "quit"}});
        Play(options + events, run, {{"look.png", now}});
        picture = Shot("look.png");
        player = Player(picture);
        opponent = Opponent(picture);
        return Apart(ReadEvents(folder / "events.jsonl"), now);
    };
    // Plays the script with a stroke at `target` as drawn now, for a second, and returns its events.
    const auto stroke = [&](const Blob& target) {
        json run = script;
        run.push_back(SwipeTowards(now, player, target, 300, picture));
        // Without a picture due, an offscreen run ends where its --seconds say.
        Play(options + events + " --seconds " + std::to_string(now + 1.0), run, {});
        return ReadEvents(folder / "events.jsonl");
    };
    const auto struck = [&](const std::vector<json>& played) {
        for (const json& e : played)
            if (e["event"] == "Tackle" && e["attacker"] == "Player" && e["time"].get<double>() > now) return true;
        return false;
    };

    for (int walks = 0;; ++walks) {
        SCOPED_TRACE("at " + std::to_string(now) + " s");
        const double apart = look();
        ASSERT_TRUE(player.Found() && opponent.Found());
        ASSERT_GT(apart, 1.5) << "the player came too close for the aim to matter";
        if (apart < 1.9) break;
        ASSERT_LT(walks, 8) << "the player never came near the opponent";
        // Slower walks as it comes near: a full push walks about 2 units in the 0.4 s.
        const double push = std::clamp((apart - 1.7) / 2.0, 0.25, 1.0);
        DragTowards(script, now, 0.4, player, opponent, 160 * push, picture);
        now += 0.5;
    }
    {
        SCOPED_TRACE("the first stroke at " + std::to_string(now) + " s");
        Blob away = opponent;
        away.x = 2 * player.x - opponent.x;
        away.y = 2 * player.y - opponent.y;
        EXPECT_FALSE(struck(stroke(away))) << "a stroke away from the opponent struck";
        EXPECT_TRUE(struck(stroke(opponent))) << "no strike after a stroke from " << player.x << "," << player.y
                                              << " towards the opponent at " << opponent.x << "," << opponent.y;
    }
    for (int strokes = 0;; ++strokes) {
        SCOPED_TRACE("a stroke at " + std::to_string(now) + " s");
        const std::vector<json> played = stroke(opponent);
        const json* pickup = Find(played, {{"event", "Pickup"}, {"who", "Player"}});
        ASSERT_FALSE(pickup && (*pickup)["time"].get<double>() < now) << "a ball picked up on the way: " << *pickup;
        if (Find(played, {{"event", "Takeover"}, {"cause", "TackleAttack"}, {"from", "Enemy"}, {"to", "Player"}})) {
            EXPECT_TRUE(Find(played, {{"event", "Tackle"}, {"attacker", "Player"}, {"success", true}}));
            return;
        }
        ASSERT_LT(strokes, 3) << "no stroke took the opponent's ball";
        // The stroke, then the finger down again at once, running on at the opponent as drawn until the
        // strike is over, and a look.
        script.push_back(SwipeTowards(now, player, opponent, 300, picture));
        DragTowards(script, now + 0.1, 0.5, player, opponent, 160, picture);
        now += 0.7;
        look();
        ASSERT_TRUE(player.Found() && opponent.Found());
    }
}

// The player walks onto a ball and swipes towards the opponent as drawn: the throw is a knockout shot,
// drawn flying at the opponent, and the opponent is knocked over and thrown away from the player.
// Mirrored, the same stroke is a free throw away from it.
TEST_F(RoundPictureTest, AKnockoutShotSwipedAtTheOpponentAsDrawnHitsIt) {
    const json walk = json::array({{{"at", 0.5}, {"action", "click"}, {"target", "StartButton"}},
                                   Pointer(3.0, "down", 270, 300), Pointer(3.05, "move", 350, 360),
                                   Pointer(3.1, "move", 430, 420), Pointer(3.5, "up", 430, 420)});
    json script = walk;
    script.push_back({{"at", 6.2}, {"action", "quit"}});
    Play("--screen 540x960 --events " + (folder / "events.jsonl").string(), script, {{"aim.png", 6.0}});
    ASSERT_TRUE(Find(ReadEvents(folder / "events.jsonl"), {{"event", "Pickup"}, {"who", "Player"}}))
        << "the player must carry a ball to throw";
    const Picture aim = Shot("aim.png");
    const Blob player = Player(aim), opponent = Opponent(aim);
    ASSERT_TRUE(player.Found() && opponent.Found());

    script = walk;
    script.push_back(SwipeTowards(6.0, player, opponent, 120, aim));
    script.push_back({{"at", 7.4}, {"action", "quit"}});
    Play("--screen 540x960 --events " + (folder / "events.jsonl").string(), script,
         {{"flight.png", 6.25}, {"hit.png", 7.2}});
    const std::vector<json> events = ReadEvents(folder / "events.jsonl");
    EXPECT_TRUE(Find(events, {{"event", "Shot"}, {"who", "Player"}, {"kind", "knockout"}}))
        << "the swipe from " << player.x << "," << player.y << " towards " << opponent.x << "," << opponent.y
        << " was not a knockout shot";
    EXPECT_TRUE(Find(events, {{"event", "Pushed"}, {"who", "Enemy"}, {"cause", "KnockoutBall"}}));

    // In flight the ball is drawn on the way from the player to the opponent.
    const Blob ball = NewBall(aim, Shot("flight.png"), 8);
    ASSERT_TRUE(ball.Found()) << "no ball in flight";
    const double toBall = std::atan2(player.y - ball.y, ball.x - player.x),
                 toOpponent = std::atan2(player.y - opponent.y, opponent.x - player.x);
    EXPECT_LT(std::abs(toBall - toOpponent), 0.35) << "the ball at " << ball.x << "," << ball.y << " flies away from the opponent";
    // Hit, the opponent is thrown further away from the player.
    const Blob hit = Opponent(Shot("hit.png"));
    ASSERT_TRUE(hit.Found());
    const double before = std::hypot(opponent.x - player.x, opponent.y - player.y),
                 after = std::hypot(hit.x - player.x, hit.y - player.y);
    EXPECT_GT(after - before, 0.05 * aim.width) << "the opponent was not thrown (" << hit.x << "," << hit.y << ")";
}

// A new player's first level: the plate saying how the score counts down shows while the first steps
// do, and the basket, the player and the plate itself all stay in sight, on phones of either shape and
// in a long language. Compared with the same moment once the tutorial is done (no hints): the
// basket's backboard and the player are drawn as they were, and the plate (the largest new patch of
// the hints' navy) lies whole on the screen, clear of both.
TEST_F(RoundPictureTest, TheScoreHintLeavesTheBasketAndThePlayerInSight) {
    // The backboard: a pale grey, slightly blue.
    const auto board = [](int r, int g, int b) { return r > 150 && r < 205 && std::abs(r - g) < 12 && b > r + 4 && b < r + 25; };
    const auto navy = [](int r, int g, int b) { return r < 70 && g < 75 && b > 60 && b < 115 && b > r + 30; };
    const json script = json::array({{{"at", 0.5}, {"action", "click"}, {"target", "StartButton"}}, {{"at", 3.2}, {"action", "quit"}}});
    struct Case {
        const char* screen;
        const char* lang;
    };
    for (const Case& c : {Case{"540x960", "en"}, Case{"540x960", "ru"}, Case{"720x960", "en"}, Case{"720x960", "ru"}}) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.lang);
        const std::string options = std::string("--dev --screen ") + c.screen + " --lang " + c.lang;
        Play(options, script, {{"hinted.png", 3.0}});
        Play(options + " --command \"CompleteTutorial DragToMove\" --command \"CompleteTutorial SwipeToShoot\"" +
                 " --command \"CompleteTutorial BallCapture\" --command \"CompleteTutorial SwipeToAttack\"",
             script, {{"plain.png", 3.0}});
        const Picture hinted = Shot("hinted.png"), plain = Shot("plain.png");
        const Blob backboard = plain.Largest(plain.Mask(board, 0));
        const Blob player = Player(plain);
        ASSERT_TRUE(backboard.Found() && player.Found());
        const auto kept = [&](const Blob& blob, const auto& test) {
            int same = 0;
            for (const Pixel& q : blob.pixels) {
                const unsigned char* h = hinted.At(q.x, q.y);
                same += test(h[0], h[1], h[2]) ? 1 : 0;
            }
            return static_cast<double>(same) / static_cast<double>(blob.pixels.size());
        };
        EXPECT_GT(kept(backboard, board), 0.9) << "the backboard is covered";
        EXPECT_GT(kept(player, SkinBlue), 0.9) << "the player is covered";

        std::vector<bool> fresh = hinted.Mask(navy, 0);
        const std::vector<bool> before = plain.Mask(navy, 0);
        for (std::size_t i = 0; i < fresh.size(); ++i) fresh[i] = fresh[i] && !before[i];
        const Blob plate = hinted.Largest(std::move(fresh));
        ASSERT_TRUE(plate.Found()) << "no score hint";
        EXPECT_GT(plate.right - plate.left, hinted.width / 2) << "the largest new plate is not the score hint";
        EXPECT_TRUE(plate.left > 0 && plate.top > 0 && plate.right < hinted.width - 1 && plate.bottom < hinted.height - 1)
            << "the plate is cut by the screen's edge";
        const auto apart = [&](const Blob& a) { return a.right < plate.left || a.left > plate.right || a.bottom < plate.top || a.top > plate.bottom; };
        EXPECT_TRUE(apart(backboard)) << "the plate " << plate.top << ".." << plate.bottom << " lies on the backboard";
        EXPECT_TRUE(apart(player)) << "the plate " << plate.top << ".." << plate.bottom << " lies on the player";
    }
}

// The balls the player carries, from the event file's last snapshot by `time` (-1 when none).
int Carried(const std::vector<json>& events, double time) {
    int carried = -1;
    for (const json& e : events) {
        if (e["event"] != "Snapshot" || !e["player"].is_object()) continue;
        if (e["time"].get<double>() > time + 1e-6) break;
        carried = e["player"]["carried"].get<int>();
    }
    return carried;
}

// The loose ball drawn nearest the player's feet, outside the region where its own balls are drawn.
Blob NearestLooseBall(const Picture& picture, const Blob& player) {
    const int width = player.right - player.left + 1;
    std::vector<bool> balls = picture.Mask(BallOrange, PlayArea);
    for (int y = 0; y < picture.height; ++y)
        for (int x = std::max(0, player.left - width); x < std::min(picture.width, player.right + width + 1); ++x)
            if (y >= player.top - 4 * width && y <= player.bottom + width) balls[static_cast<std::size_t>(y * picture.width + x)] = false;
    Blob nearest;
    double best = 1e9;
    for (Blob blob = picture.Largest(balls); blob.pixels.size() >= 30; blob = picture.Largest(balls)) {
        const double d = std::hypot(blob.x - player.x, blob.y - player.bottom);
        if (d < best) {
            best = d;
            nearest = blob;
        }
        for (const Pixel& q : blob.pixels) balls[static_cast<std::size_t>(q.y * picture.width + q.x)] = false;
    }
    return nearest;
}

// The balls drawn as the player's: the ball held beside the trunk, and the column above the head,
// counted upwards from the head while each next ball follows closely on the last (a loose ball further
// up the court is not part of it).
int CarriedBallsDrawn(const Picture& picture, const Blob& player) {
    const int width = player.right - player.left + 1;
    std::vector<bool> balls = picture.Mask(BallOrange, PlayArea);
    std::vector<Blob> column;
    int held = 0;
    for (Blob blob = picture.Largest(balls); blob.pixels.size() >= 40; blob = picture.Largest(balls)) {
        for (const Pixel& q : blob.pixels) balls[static_cast<std::size_t>(q.y * picture.width + q.x)] = false;
        if (blob.x < player.left - width || blob.x > player.right + width) continue;
        if (blob.y >= player.top && blob.y <= player.bottom + width) held = 1;
        else if (blob.y < player.top && std::abs(blob.x - player.x) < 0.7 * width) column.push_back(std::move(blob));
    }
    std::sort(column.begin(), column.end(), [](const Blob& a, const Blob& b) { return a.y > b.y; });
    int stacked = 0;
    double last = player.top - width; // the head, about as tall as the trunk is wide
    for (const Blob& ball : column) {
        const double diameter = 1.13 * std::sqrt(static_cast<double>(ball.pixels.size()));
        if (last - ball.y > 2.0 * diameter) break;
        ++stacked;
        last = ball.y;
    }
    return held + stacked;
}

// With the rigged characters at 9:16 the player walks from ball to ball as a person would (towards the
// nearest loose ball as drawn, looking again after each short walk) on a level of seven balls. After
// each pickup it walks on up the court a moment, as it does when it plays (seen from behind), and
// stands: the picture then shows as many balls on the player as it carries, from one to five. (The
// ball held in the right hand is behind the body while the player faces right: a left-hand carry
// would be needed for that view.)
TEST_F(RoundPictureTest, EveryCarriedBallShowsForOneToFiveBalls) {
    const std::string options =
        "--dev --command \"CompleteTutorial DragToMove\" --command \"CompleteTutorial SwipeToShoot\" --command \"CompleteTutorial "
        "BallCapture\" --command \"CompleteTutorial SwipeToAttack\" --command \"LoadStage 0 2\" --screen 540x960 --snapshots 0.05 "
        "--events " + (folder / "events.jsonl").string();
    json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}});
    double now = 3.0;
    std::vector<int> shown; // the counts checked
    int counted = 0;
    for (int look = 0; counted < 5; ++look) {
        SCOPED_TRACE("at " + std::to_string(now) + " s");
        ASSERT_LT(look, 40) << "the player carried " << counted << " balls at most";
        json run = script;
        run.push_back({{"at", now + 0.1}, {"action", "quit"}});
        Play(options, run, {{"look.png", now}});
        const Picture picture = Shot("look.png");
        const Blob player = Player(picture);
        ASSERT_TRUE(player.Found());
        const std::vector<json> events = ReadEvents(folder / "events.jsonl");
        const int carried = Carried(events, now);
        if (carried > counted) {
            // On up the court and stand, and look again once the count has held for a while.
            Blob up = player;
            up.y -= 100;
            DragTowards(script, now, 0.4, player, up, 120, picture);
            now += 0.8;
            run = script;
            run.push_back({{"at", now + 0.1}, {"action", "quit"}});
            const std::string file = "carry" + std::to_string(look) + ".png";
            Play(options, run, {{file, now}});
            const std::vector<json> later = ReadEvents(folder / "events.jsonl");
            const int standing = Carried(later, now);
            if (Carried(later, now - 0.3) == standing) {
                const Picture still = Shot(file);
                const Blob body = Player(still);
                ASSERT_TRUE(body.Found());
                EXPECT_EQ(CarriedBallsDrawn(still, body), standing) << "carrying " << standing << " (" << file << ")";
                shown.push_back(standing);
            }
            counted = standing;
            continue;
        }
        const Blob ball = NearestLooseBall(picture, player);
        ASSERT_TRUE(ball.Found()) << "no loose ball left in sight";
        Blob feet = player;
        feet.y = player.bottom;
        DragTowards(script, now, 0.4, feet, ball, 160, picture);
        now += 0.5;
    }
    EXPECT_GE(shown.size(), 4u) << "too few steady counts were seen";
}

} // namespace
