// The opponent's state changes: one row per rule, each starting from a situation that would stay put
// and changing only what the rule looks at.

#include <gtest/gtest.h>

#include <functional>

#include "game/gameplay/enemy/EnemyTransitions.h"

namespace {

using namespace Velmora;
using S = EnemyState;

// Runs a table of situations through EnemyTransitions::Next and compares the state it returns with
// the expected one. A row starts from a default EnemySituation, takes its starting state from the
// table and then lets a small lambda set the facts it needs. The rows share nothing, because the
// loop builds a new situation for each. Several rows set more than one fact at once, and those pin
// down which rule wins when two would apply.
struct Case {
    const char* name;
    S from;
    // Runs after current is set and edits the situation in place. The rows pass generic lambdas,
    // which are instantiated with EnemySituation; a row with an empty body tests the default
    // values themselves.
    std::function<void(EnemySituation&)> facts;
    S to;
};

TEST(EnemyTransitionsTest, EveryRuleOfTheTable) {
    // Priority between rules shows only where facts compete. In "idle with a ball" the opponent
    // holds a ball, the player holds one and looseBalls is 3, so three exits from Idle are open,
    // and GoingToShootPosition shows that its own ball comes first. Without the extra facts a
    // reordered Next would still pass.
    const Case cases[] = {
        // A fall is checked first, in any state and even outside Gameplay.
        {"fell off while idle", S::Idle, [](auto& s) { s.fellOff = true; }, S::Falling},
        {"fell off while shooting, ball in hands", S::Shooting, [](auto& s) { s.fellOff = s.holdsBall = true; }, S::Falling},
        {"fell off outside gameplay", S::SearchingForBall, [](auto& s) { s.fellOff = true; s.gameplay = false; }, S::Falling},
        {"outside gameplay nothing changes", S::Idle, [](auto& s) { s.gameplay = false; s.holdsBall = true; }, S::Idle},
        {"pushed while chasing", S::ChasingOpponent, [](auto& s) { s.fallingOrPushed = true; s.playerHoldsBall = true; }, S::Falling},
        {"still pushed stays falling", S::Falling, [](auto& s) { s.fallingOrPushed = true; }, S::Falling},
        {"stood up", S::Falling, [](auto&) {}, S::Idle},
        {"fell off while already falling", S::Falling, [](auto& s) { s.fellOff = true; }, S::Falling},
        // Idle: its own strike first, then its ball, the player's ball, loose balls.
        {"idle with nothing to do", S::Idle, [](auto&) {}, S::Idle},
        {"idle while its strike runs", S::Idle, [](auto& s) { s.striking = s.holdsBall = true; }, S::Idle},
        {"idle with a ball", S::Idle, [](auto& s) { s.holdsBall = s.playerHoldsBall = true; s.looseBalls = 3; }, S::GoingToShootPosition},
        {"idle, the player has a ball", S::Idle, [](auto& s) { s.playerHoldsBall = true; s.looseBalls = 3; }, S::ChasingOpponent},
        {"idle, loose balls", S::Idle, [](auto& s) { s.looseBalls = 1; }, S::SearchingForBall},
        // Searching.
        {"searching reaches a ball", S::SearchingForBall, [](auto& s) { s.holdsBall = true; }, S::GoingToShootPosition},
        {"searching, none left", S::SearchingForBall, [](auto&) {}, S::Idle},
        {"searching, walking to the last one", S::SearchingForBall, [](auto& s) { s.hasBallTarget = true; }, S::SearchingForBall},
        {"searching, some left", S::SearchingForBall, [](auto& s) { s.looseBalls = 2; }, S::SearchingForBall},
        // Going to a spot: it shoots only once the attack tutorial is done.
        {"at the spot, tutorial done", S::GoingToShootPosition, [](auto& s) { s.attackTutorialDone = s.atShootingSpot = s.holdsBall = true; }, S::Shooting},
        {"at the spot before the tutorial", S::GoingToShootPosition, [](auto& s) { s.atShootingSpot = s.holdsBall = true; }, S::GoingToShootPosition},
        {"on the way", S::GoingToShootPosition, [](auto& s) { s.attackTutorialDone = s.holdsBall = true; }, S::GoingToShootPosition},
        // Shooting.
        {"shooting, the ball thrown", S::Shooting, [](auto&) {}, S::SearchingForBall},
        {"shooting with the ball", S::Shooting, [](auto& s) { s.holdsBall = true; }, S::Shooting},
        {"shooting during the attack tutorial", S::Shooting, [](auto& s) { s.attackTutorialStep = true; }, S::Shooting},
        // Chasing.
        {"chasing, the player lost it", S::ChasingOpponent, [](auto& s) { s.inStrikeReach = true; }, S::SearchingForBall},
        {"chasing, won a ball", S::ChasingOpponent, [](auto& s) { s.playerHoldsBall = s.holdsBall = true; }, S::GoingToShootPosition},
        {"chasing, in reach and fast", S::ChasingOpponent, [](auto& s) { s.playerHoldsBall = s.inStrikeReach = true; }, S::AttackingOpponent},
        {"chasing, not in reach", S::ChasingOpponent, [](auto& s) { s.playerHoldsBall = true; }, S::ChasingOpponent},
        // Attacking.
        {"attacking, the strike ended", S::AttackingOpponent, [](auto&) {}, S::Idle},
        {"attacking, won the ball", S::AttackingOpponent, [](auto& s) { s.striking = s.holdsBall = true; }, S::Idle},
        {"attacking, striking", S::AttackingOpponent, [](auto& s) { s.striking = true; }, S::AttackingOpponent},
    };
    for (const Case& c : cases) {
        // A fresh situation per row keeps facts from leaking into the next one. The defaults
        // matter too: "stood up" sets nothing and still expects Falling to become Idle, so a
        // default situation has to count as gameplay.
        EnemySituation s;
        s.current = c.from;
        c.facts(s);
        // A mismatch doesn't stop the loop, so one run lists all the failing rows. The message
        // calls Next a second time, but that is evaluated only on a failure.
        EXPECT_EQ(EnemyTransitions::Next(s), c.to) << c.name << ": got " << EnemyStateName(EnemyTransitions::Next(s));
    }
}

} // namespace
