// The sounds of a played level, read from the event file: every action the round reports (a pickup, a
// throw, a goal, a push, a collectible, the level's end, a tap) has its Sound line in the same frame
// (or the next, for what happens after that frame's rendered-frame systems ran),
// with the sound, volume and pitch that action calls for; sound switched off writes none.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/GameLauncher.h"

namespace {

using gamelaunch::GameRun;
using gamelaunch::json;

struct Expected {
    std::string name;
    double volume = 1, pitch = 1;
};

// The Sound an action event calls for, or none for events that make no sound.
std::vector<Expected> SoundsOf(const json& e) {
    const std::string kind = e["event"];
    if (kind == "Pickup") {
        const bool player = e["who"] == "Player";
        const double pitch = std::min(1.8, 1.0 + 0.07 * std::max(0, e["count"].get<int>() - 1));
        return {{"pickup", player ? 0.8 : 0.35, pitch}};
    }
    if (kind == "Shot")
        return {{"throw", e["who"] == "Player" ? 0.9 : 0.5, e["kind"] == "knockout" ? 0.75 : 1.0}};
    if (kind == "Goal") {
        std::vector<Expected> out;
        const bool big = e["points"].get<int>() >= 3 || !e["multiplier"].is_null();
        out.push_back({e["who"] == "Player" ? (big ? "goal_big" : "goal") : "goal_enemy"});
        const int score = e["score"];
        if (score >= 1 && score <= 3) out.push_back({"countdown", 0.7, 1.0 + 0.12 * (3 - score)});
        return out;
    }
    if (kind == "Pushed") {
        static const std::map<std::string, std::string> byCause = {
            {"TackleAttack", "tackle"}, {"KnockoutBall", "knockout"}, {"Obstacle", "bumper"}, {"CaptureAttack", "steal"}};
        return {{byCause.at(e["cause"].get<std::string>())}};
    }
    if (kind == "Collect") {
        std::string resource = e["resource"];
        std::transform(resource.begin(), resource.end(), resource.begin(), ::tolower);
        return {{resource}};
    }
    if (kind == "GameResult" && e["value"] == "Success") return {{"win"}};
    if (kind == "GameResult" && e["value"] == "Failure") return {{"lose"}};
    return {};
}

class SoundEventsEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // Each action's sounds must be among the Sound lines of its frame or the next; a matched line is used up.
    // Returns the names of the sounds matched, in order.
    std::vector<std::string> ExpectEveryActionSounds(const GameRun& run) {
        std::multimap<int, json> sounds;
        for (const json& s : run.Of("Sound")) sounds.emplace(s["frame"].get<int>(), s);
        std::vector<std::string> matched;
        for (const json& e : run.events) {
            for (const Expected& want : SoundsOf(e)) {
                const int frame = e["frame"];
                auto from = sounds.lower_bound(frame), to = sounds.upper_bound(frame + 1);
                auto it = std::find_if(from, to, [&](const std::pair<const int, json>& s) {
                    return s.second["name"] == want.name && std::abs(s.second["volume"].get<double>() - want.volume) < 0.011 &&
                           std::abs(s.second["pitch"].get<double>() - want.pitch) < 0.011;
                });
                if (it == to) {
                    ADD_FAILURE() << "no Sound " << want.name << " (volume " << want.volume << ", pitch " << want.pitch
                                  << ") in frame " << frame << " for " << e.dump();
                    continue;
                }
                matched.push_back(want.name);
                sounds.erase(it);
            }
        }
        return matched;
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(SoundEventsEndToEndTest, EveryActionOfAnAutoplayedLevelSounds) {
    const GameRun run = Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                          {{"at", 119.0}, {"action", "quit"}}}),
                             120, "--autoplay");
    ASSERT_EQ(run.exitCode, 0) << Output();
    const std::vector<std::string> matched = ExpectEveryActionSounds(run);
    // The level was played through: each kind the bot's level brings was heard at least once.
    for (const char* name : {"pickup", "throw", "goal", "countdown", "coin", "win"})
        EXPECT_GE(Count(matched, name), 1) << name;
    EXPECT_GE(Count(matched, "pickup"), 5);
    // The start button's tap.
    const auto sounds = run.Of("Sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front()["name"], "ui_tap");
    EXPECT_FALSE(run.Logged("Error"));
}

TEST_F(SoundEventsEndToEndTest, ALostLevelStingsAndSoundSwitchedOffWritesNoSound) {
    const json script = json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}},
                                     {{"at", 2.5}, {"action", "click"}, {"target", "LoseTarget"}},
                                     {{"at", 4.0}, {"action", "quit"}}});
    const GameRun lost = Play(script, 5, "--dev");
    ASSERT_EQ(lost.exitCode, 0) << Output();
    EXPECT_EQ(Count(ExpectEveryActionSounds(lost), "lose"), 1);

    SeedStore({{"vlm.soundMuted", "1"}}, "--dev");
    const GameRun muted = Play(script, 5, "--dev");
    ASSERT_EQ(muted.exitCode, 0) << Output();
    ASSERT_FALSE(muted.Of("GameResult").empty());
    EXPECT_TRUE(muted.Of("Sound").empty());
}

} // namespace
