// The round's event lines: each fact (a Fact entity, or a Pushed / StrikeAttack change) becomes its
// line with the file's names, at the moment it happens; nothing is written once the watcher is gone,
// and the cleanup destroys the facts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../flow/FlowTestSupport.h"
#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/automation/EventLog.h"
#include "engine/data/AssetDatabase.h"
#include "engine/log/Log.h"
#include "game/automation/RoundEvents.h"
#include "game/gameplay/enemy/EnemyState.h"
#include "game/gameplay/ragdoll/GetUpKind.h"
#include "game/gameplay/shooting/ShotKind.h"
#include "game/gameplay/takeover/PushedCause.h"
#include "game/meta/resources/ResourceType.h"
#include "game/meta/skins/Rarity.h"
#include "game/meta/skins/Skin.h"
#include "game/shared/HapticFeedbcakType.h"

namespace {

using namespace Velmora;
using nlohmann::json;

// Gives each test a player, an enemy and a live watcher writing to a log file, so a test changes
// entities and reads the outcome back through Lines(). The engine, the contexts and the folder
// come from FlowFixture; as a base class it is built before the members here and outlives them.
class RoundEventsTest : public ::testing::Test, protected flowtest::FlowFixture {
protected:
    RoundEventsTest()
        : file(folder / "events.jsonl"), log(std::make_unique<engine::EventLog>(engine, file)),
          round(std::make_unique<RoundEvents>(contexts, *log)) {
        // The watcher is already listening at this point, and the tests that compare the whole
        // file expect no line for these two entities.
        player = contexts.game.CreateEntity();
        player->isPlayer(true);
        enemy = contexts.game.CreateEntity();
        enemy->AddEnemy(EnemyState::Idle, nullptr, nullptr);
    }
    ~RoundEventsTest() override {
        // The watcher was built on *log, so it goes first. In the test that has already dropped
        // it, this reset does nothing.
        round.reset();
        log.reset();
    }

    // The lines written so far, without the frame and time every line carries.
    std::vector<json> Lines() const {
        // The file is read from the start on each call while the log still has it open, so a
        // caller finds what is new by comparing sizes. A half-written line would make json::parse
        // throw and fail the test.
        std::vector<json> lines;
        std::ifstream in(file);
        for (std::string text; std::getline(in, text);) {
            json line = json::parse(text);
            // Both values depend on when the line was written, so they are dropped before
            // comparing. Erasing a key that is absent does nothing.
            line.erase("frame");
            line.erase("time");
            lines.push_back(line);
        }
        return lines;
    }

    // The order of these three fields matters: the constructor initialises them in this order, log
    // needs file, and round dereferences log.
    std::filesystem::path file;
    std::unique_ptr<engine::EventLog> log;
    std::unique_ptr<RoundEvents> round;
    GameEntity* player = nullptr;
    GameEntity* enemy = nullptr;
};

TEST_F(RoundEventsTest, EveryFactIsOneLineInTheFilesNames) {
    auto skin = std::make_shared<Skin>();
    // The fact carries just a pointer to the skin; the expected "Panda" is the name given to that
    // same object here.
    engine.Assets().Add("Panda", skin);
    struct Case {
        std::function<void(FactEntity&)> raise;
        // Numbers in json compare by value, and 7.5 and 4.0 are exact as floats, so the distances
        // can be compared without a tolerance.
        json line;
    };
    // Several rows pin down special values: a null character is written as "none", a goal whose
    // fourth argument is false has a null multiplier, and a price of -1 becomes "ad" where 300
    // stays a number. A braced list of pairs that start with a string becomes a json object, while
    // a list such as {1.0, 2.0, 3.0} becomes an array.
    const std::vector<Case> cases = {
        {[&](FactEntity& f) { f.AddBallPicked(player, 3); },
         {{"event", "Pickup"}, {"who", "Player"}, {"count", 3}}},
        {[&](FactEntity& f) { f.AddBallShot(enemy, ShotKind::BasketMagnet, engine::Vector3(1, 2, 3)); },
         {{"event", "Shot"}, {"who", "Enemy"}, {"kind", "basket-magnet"}, {"origin", {1.0, 2.0, 3.0}}}},
        {[&](FactEntity& f) { f.AddBallShot(player, ShotKind::Free, engine::Vector3(0)); },
         {{"event", "Shot"}, {"who", "Player"}, {"kind", "free"}, {"origin", {0.0, 0.0, 0.0}}}},
        {[&](FactEntity& f) { f.AddBallShot(nullptr, ShotKind::Knockout, engine::Vector3(0)); },
         {{"event", "Shot"}, {"who", "none"}, {"kind", "knockout"}, {"origin", {0.0, 0.0, 0.0}}}},
        {[&](FactEntity& f) { f.AddGoalScored(true, 3, 7.5f, true, 12); },
         {{"event", "Goal"},
          {"who", "Player"},
          {"points", 3},
          {"distance", 7.5},
          {"multiplier", 3},
          {"score", 12}}},
        {[&](FactEntity& f) { f.AddGoalScored(false, 2, 4.0f, false, 5); },
         {{"event", "Goal"},
          {"who", "Enemy"},
          {"points", 2},
          {"distance", 4.0},
          {"multiplier", nullptr},
          {"score", 5}}},
        {[&](FactEntity& f) { f.AddBallsTakenOver(PushedCause::CaptureAttack, enemy, player, 1); },
         {{"event", "Takeover"},
          {"cause", "CaptureAttack"},
          {"from", "Enemy"},
          {"to", "Player"},
          {"balls", 1}}},
        {[&](FactEntity& f) { f.AddCharacterGotUp(enemy, GetUpKind::Belly); },
         {{"event", "GetUp"}, {"who", "Enemy"}, {"from", "belly"}}},
        {[&](FactEntity& f) { f.AddCharacterGotUp(player, GetUpKind::Rescue); },
         {{"event", "GetUp"}, {"who", "Player"}, {"from", "rescue"}}},
        {[&](FactEntity& f) { f.AddEnemyStateChanged(EnemyState::Falling, EnemyState::Idle); },
         {{"event", "EnemyState"},
          {"state", EnemyStateName(EnemyState::Falling)},
          {"previous", EnemyStateName(EnemyState::Idle)}}},
        {[&](FactEntity& f) { f.isEnemyRespawned(true); }, {{"event", "Respawn"}, {"who", "Enemy"}}},
        {[&](FactEntity& f) { f.AddResourceCollected(nullptr, ResourceType::Coin, 5, engine::Vector3(0)); },
         {{"event", "Collect"},
          {"who", "none"},
          {"resource", ResourceTypeName(ResourceType::Coin)},
          {"amount", 5}}},
        {[&](FactEntity& f) { f.AddHapticPlayed(HapticFeedbcakType::Warning); },
         {{"event", "Haptic"}, {"kind", "Warning"}}},
        {[&](FactEntity& f) { f.AddSkinDrawn(Rarity::Epic, -1, skin.get()); },
         {{"event", "SkinDraw"}, {"rarity", RarityName(Rarity::Epic)}, {"price", "ad"}, {"skin", "Panda"}}},
        {[&](FactEntity& f) { f.AddSkinDrawn(Rarity::Common, 300, skin.get()); },
         {{"event", "SkinDraw"}, {"rarity", RarityName(Rarity::Common)}, {"price", 300}, {"skin", "Panda"}}},
    };
    for (const Case& c : cases) {
        // Counting before and after shows that one fact gives exactly one line, neither none nor
        // two.
        const std::size_t before = Lines().size();
        c.raise(*contexts.fact.CreateEntity());
        const std::vector<json> lines = Lines();
        // Stops here on a wrong count, since back() could then be the previous case's line and the
        // comparison would mislead.
        ASSERT_EQ(lines.size(), before + 1) << c.line.dump();
        EXPECT_EQ(lines.back(), c.line);
    }
}

TEST_F(RoundEventsTest, PushesAndBothSidesTacklesAreReadFromTheirComponents) {
    enemy->AddPushed(PushedCause::Obstacle);
    player->ReplaceStrikeAttack(false, engine::Vector3(1, 0, 0)); // a tackle starts
    player->ReplaceStrikeAttack(true, engine::Vector3(0));        // and lands
    player->ReplaceStrikeAttack(true, engine::Vector3(0));        // still the same tackle
    enemy->ReplaceStrikeAttack(false, engine::Vector3(0));        // the opponent's strike starts too
    // Removing the component writes no line but ends the tackle, so the add that follows counts as
    // a new one.
    player->RemoveStrikeAttack();
    player->AddStrikeAttack(false, engine::Vector3(0)); // the next one
    enemy->RemovePushed();                              // nothing to tell
    // The player's five changes give three lines: false, true, nothing for the repeated true,
    // nothing for the removal, then false again. The enemy adds one Pushed and one Tackle line.
    const std::vector<json> expected = {
        {{"event", "Pushed"}, {"who", "Enemy"}, {"cause", "Obstacle"}},
        {{"event", "Tackle"}, {"attacker", "Player"}, {"success", false}},
        {{"event", "Tackle"}, {"attacker", "Player"}, {"success", true}},
        {{"event", "Tackle"}, {"attacker", "Enemy"}, {"success", false}},
        {{"event", "Tackle"}, {"attacker", "Player"}, {"success", false}},
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(RoundEventsTest, LinesKeepTheOrderOfTheFactsAmongTheFilesOtherWriters) {
    contexts.fact.CreateEntity()->AddBallPicked(player, 1);
    // The log writes its own line for this warning. No frame runs in this test, so a watcher that
    // held its facts back until later would put "Log" ahead of "Pickup".
    engine::Log::Warning("between");
    player->AddPushed(PushedCause::TackleAttack);
    contexts.fact.CreateEntity()->AddHapticPlayed(HapticFeedbcakType::Success);
    std::vector<std::string> events;
    for (const json& line : Lines())
        events.push_back(line["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"Pickup", "Log", "Pushed", "Haptic"}));
}

TEST_F(RoundEventsTest, TheCleanupDestroysTheFactsAndWithoutTheWatcherNothingIsWritten) {
    contexts.fact.CreateEntity()->AddBallPicked(player, 1);
    contexts.fact.CreateEntity()->isEnemyRespawned(true);
    FactCleanupSystems cleanup(contexts);
    cleanup.Cleanup();
    EXPECT_EQ(contexts.fact.Count(), 0);

    // Read after the cleanup, so the count of two also shows that destroying the facts adds no
    // lines.
    const std::size_t written = Lines().size();
    EXPECT_EQ(written, 2u);
    round.reset();
    // One change of each sort, a new fact and a component on a character, because the watcher
    // listens to both.
    contexts.fact.CreateEntity()->AddBallPicked(player, 2);
    enemy->AddPushed(PushedCause::Obstacle);
    EXPECT_EQ(Lines().size(), written);
}

} // namespace
