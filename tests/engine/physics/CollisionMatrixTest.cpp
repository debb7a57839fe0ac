/*
 * Checks the table that decides which physics layers collide, first by itself and then inside a
 * running world. The plain tests set pairs by hand or load them from JSON, and a parameterised
 * suite feeds Load malformed entries and compares the logged text. The last ones start a headless
 * engine, one on the shipped data and one on the test data, to show that names from a layer file
 * reach the matrix and that the simulation obeys it. Layer names are shared by the whole process,
 * so the order of naming, resetting and loading matters.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "PhysicsTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/scene/Layers.h"

namespace physicstest {
namespace {

using engine::CollisionMatrix;
using engine::LogLevel;

TEST(PhysicsCollisionMatrix, IsSymmetricAndCollidesByDefault) {
    CollisionMatrix m;
    EXPECT_TRUE(m.Collides(3, 17));
    m.SetCollides(3, 17, false);
    EXPECT_FALSE(m.Collides(17, 3));
    EXPECT_TRUE(m.Collides(3, 3));
    EXPECT_FALSE(m.Collides(-1, 3)) << "no such layer";
}

TEST(PhysicsCollisionMatrix, LoadsPairsByNameOrNumber) {
    // Load can match "MatrixA" to 20 just because the name is registered first; the JSON then
    // mixes that name with the plain number 21.
    engine::Layers::SetName(20, "MatrixA");
    CollisionMatrix m;
    auto json = nlohmann::json::parse(R"({"ignoreCollisions": [["MatrixA", 21], [22, 22]]})");
    EXPECT_TRUE(m.Load(json, "layers.json"));
    EXPECT_FALSE(m.Collides(20, 21));
    EXPECT_FALSE(m.Collides(22, 22));
    // Both layers occur in the list, but in different pairs, so they still collide.
    EXPECT_TRUE(m.Collides(20, 22));
}

struct BadEntry {
    const char* json;
    const char* message; // the field and the problem
};

class PhysicsCollisionMatrixErrors : public ::testing::TestWithParam<BadEntry> {};

TEST_P(PhysicsCollisionMatrixErrors, NameTheFileTheFieldAndTheProblem) {
    engine::ScopedLogCapture capture;
    CollisionMatrix m;
    EXPECT_FALSE(m.Load(nlohmann::json::parse(GetParam().json), "data/layers.json"));
    // The number in the path is the index of the failing pair: in [[2, 3], [0, 40]] pair 0 is
    // valid, so the message names /ignoreCollisions/1.
    EXPECT_TRUE(capture.Sink().Contains(LogLevel::Error, std::string("data/layers.json: ") + GetParam().message))
        << (capture.Sink().Entries().empty() ? "" : capture.Sink().Entries().front().message);
    EXPECT_TRUE(m.Collides(0, 1)) << "bad entries change nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCollisionMatrixErrors,
    ::testing::Values(BadEntry{R"({"ignoreCollisions": {"a": 1}})", "/ignoreCollisions: expected an array"},
                      BadEntry{R"({"ignoreCollisions": [["Default"]]})", "/ignoreCollisions/0: expected a pair"},
                      BadEntry{R"({"ignoreCollisions": [["Default", "NoSuchLayer"]]})",
                               "/ignoreCollisions/0: unknown layer 'NoSuchLayer'"},
                      BadEntry{R"({"ignoreCollisions": [[2, 3], [0, 40]]})",
                               "/ignoreCollisions/1: layer number 40 is outside 0..31"},
                      BadEntry{R"({"ignoreCollisions": [[0, true]]})",
                               "/ignoreCollisions/0: expected a layer name or number"}));

TEST(PhysicsCollisionMatrix, ShippedLayerTableNamesTheGameLayers) {
    // Clears names left by earlier tests, such as "MatrixA", before the host loads its own.
    engine::Layers::Reset();
    engine::HeadlessHost host([] {
        engine::EngineConfig c;
        c.dataRoot = VELMORA_DATA_DIR;
        return c;
    }());
    EXPECT_GE(engine::Layers::NameToLayer("Floor"), 0);
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::NameToLayer("EnemyHit"), 14);
    auto& world = host.GetEngine().GetModule<engine::PhysicsWorld>();
    EXPECT_FALSE(world.Matrix().Collides(engine::Layers::NameToLayer("Ball"), engine::Layers::NameToLayer("Player")));
    EXPECT_TRUE(world.Matrix().Collides(engine::Layers::NameToLayer("Ball"), engine::Layers::NameToLayer("Floor")));
}

class PhysicsMatrixScene : public PhysicsScene {};

TEST_F(PhysicsMatrixScene, IgnoredLayersPassThroughEachOther) {
    // tests/data/physics/layers.json keeps "Ghost" apart from "Floor".
    Floor(0);
    auto& ghost = Ball({0, 1, 0}, 0.5f, "Ghost");
    ghost.SetLayer(engine::Layers::NameToLayer("Ghost"));
    auto& ball = Ball({3, 1, 0}, 0.5f, "Ball");
    // 100 steps of 0.02 s are two seconds, enough for the ball to settle with its centre one
    // radius, 0.5, above the floor.
    Simulate(100);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);

    // Changing the matrix at run time refilters the pairs at the next step.
    world.Matrix().SetCollides(engine::Layers::NameToLayer("Default"), engine::Layers::NameToLayer("Floor"), false);
    Simulate(50);
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
}

} // namespace
} // namespace physicstest
