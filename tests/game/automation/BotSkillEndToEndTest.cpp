// The --autoplay bot's skills: each skill's play repeats exactly on the same seed (its noise comes from
// a generator seeded with the run's seed), the novice plays differently from the average bot, and an
// unknown skill is refused.

#include <string>

#include "support/GameLauncher.h"

namespace {

using gamelaunch::GameRun;
using gamelaunch::json;

class BotSkillEndToEndTest : public gamelaunch::GameLauncherTest {
protected:
    // 25 s of Level02 with every tutorial done (the opponent shoots), the bot at `skill`, on the
    // launcher's seed.
    GameRun Match(const std::string& skill) {
        SeedStore({{"vlm.zone", "0"}, {"vlm.level", "1"}, {"vlm.tutorialDragToMove", "1"}, {"vlm.tutorialSwipeToShoot", "1"},
                   {"vlm.tutorialBallCapture", "1"}, {"vlm.tutorialSwipeToAttack", "1"}});
        return Play(json::array({{{"at", 1.0}, {"action", "click"}, {"target", "StartButton"}}}), 25,
                    "--autoplay " + skill + " --fail-on-error");
    }
    static std::string Hash(const GameRun& run) {
        const json* hash = run.Last("StateHash");
        return hash ? hash->dump() : "";
    }
};

TEST_F(BotSkillEndToEndTest, EachSkillRepeatsOnItsSeedAndTheSkillsPlayDifferently) {
    std::string hashes[3];
    const char* skills[] = {"novice", "average", "expert"};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(skills[s]);
        const GameRun first = Match(skills[s]);
        ASSERT_EQ(first.exitCode, 0) << Output();
        EXPECT_FALSE(first.Of("Goal").empty()); // every skill scores
        const GameRun again = Match(skills[s]);
        hashes[s] = Hash(first);
        ASSERT_FALSE(hashes[s].empty());
        EXPECT_EQ(Hash(again), hashes[s]);
    }
    EXPECT_NE(hashes[0], hashes[1]); // the novice's delays and noise change the game
}

TEST_F(BotSkillEndToEndTest, AnUnknownSkillIsRefusedNamingTheOption) {
    const GameRun run = Play(json::array(), 1, "--autoplay wizard");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(Output().find("--autoplay: wizard not in {novice,average,expert}"), std::string::npos) << Output();
}

} // namespace
