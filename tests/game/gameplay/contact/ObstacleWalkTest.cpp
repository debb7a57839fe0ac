// The bumpers' activation walk: a busy bumper holds back every one after it, a pendulum is passed
// over (and counts as in motion), a started bumper is busy on the next walk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "game/gameplay/obstacles/ObstacleActivationSystem.h"

namespace {

using namespace Velmora;

// 'v' ready vertical, 's' ready slide, 'V'/'S' busy, 'p' pendulum. Returns the walk's activations as
// the letters' positions.
std::string Walk(Contexts& contexts, const std::string& row, std::vector<GameEntity*>& obstacles) {
    if (obstacles.empty())
        for (char c : row) {
            GameEntity* e = contexts.game.CreateEntity();
            const ObstacleType type = c == 'p' ? ObstacleType::PendulumBumped
                                      : (c == 's' || c == 'S') ? ObstacleType::SlideBumper
                                                               : ObstacleType::VerticalBumper;
            e->AddObstacle(nullptr, type, c == 'v' || c == 's', false, nullptr);
            obstacles.push_back(e);
        }
    std::string started;
    ObstacleActivationSystem::Walk(obstacles, [&](GameEntity& o) {
        o.obstacle()->isReadyToMove = false; // as the sequence does until its end
        for (std::size_t i = 0; i < obstacles.size(); ++i)
            if (obstacles[i] == &o) started += std::to_string(i);
    });
    return started;
}

TEST(ObstacleWalkTest, BusyBumperHoldsBackLaterOnesAndPendulumsArePassedOver) {
    struct Case {
        const char* row;
        const char* first;  // activated on the first walk
        const char* second; // on the next walk, nothing having finished
    } cases[] = {
        {"vs", "01", ""},
        {"Vv", "", ""},    // the busy first one holds the ready second back
        {"vVs", "0", ""},  // the walk stops at the busy one, the slide waits
        {"pv", "1", ""},   // a pendulum first holds nothing back
        {"vpps", "03", ""},
        {"pVv", "", ""},
        {"ppp", "", ""},
    };
    for (const Case& c : cases) {
        Contexts contexts;
        std::vector<GameEntity*> obstacles;
        EXPECT_EQ(Walk(contexts, c.row, obstacles), c.first) << c.row;
        EXPECT_EQ(Walk(contexts, c.row, obstacles), c.second) << c.row << " again";
        for (GameEntity* o : obstacles) {
            if (o->obstacle()->obstacleType == ObstacleType::PendulumBumped) {
                EXPECT_TRUE(o->obstacle()->isInMotion) << c.row << ": a pendulum without an animator swings";
            }
        }
    }
}

TEST(ObstacleWalkTest, FinishedBumperFreesTheOnesBehindIt) {
    Contexts contexts;
    std::vector<GameEntity*> obstacles;
    EXPECT_EQ(Walk(contexts, "Vps", obstacles), "");
    obstacles[0]->obstacle()->isReadyToMove = true; // its cycle ended
    EXPECT_EQ(Walk(contexts, "Vps", obstacles), "02");
    obstacles[2]->obstacle()->isReadyToMove = true; // the later one ends first: the first still holds
    EXPECT_EQ(Walk(contexts, "Vps", obstacles), "");
}

} // namespace
