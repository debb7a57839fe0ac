// Flip-book cells over the level's clock, and the report of sheets that cannot animate.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/data/LoadContext.h"
#include "engine/effects/Material.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/common/engine/LevelLoadClock.h"
#include "game/common/engine/SpriteAnimation.h"

namespace Velmora {
namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    // Ten cells per second means a new cell every 0.1 s. The component starts only in the next
    // frame, so a caller can still change its fields after this returns.
    SpriteAnimation& AddAnimation(int columns, int rows) {
        auto& animation = engine.Scenes().CreateObject("Fire").AddComponent<SpriteAnimation>();
        animation.uvTieX = columns;
        animation.uvTieY = rows;
        animation.fps = 10;
        // All animations of a test share this material, so ExpectOffset sees what any of them has
        // written.
        animation.material = material;
        return animation;
    }
    void ExpectOffset(float x, float y, const char* when) {
        engine::Vector2 offset = material->GetTextureOffset("_MainTex");
        EXPECT_FLOAT_EQ(offset.x, x) << when;
        EXPECT_FLOAT_EQ(offset.y, y) << when;
    }

    // Frames last 0.04 s and the first one runs at 0 s, so after n frames the clock shows (n - 1)
    // * 0.04 s.
    engine::HeadlessHost host{engine::EngineConfig{}, 0.04};
    engine::Engine& engine = host.GetEngine();
    engine::MaterialPtr material = std::make_shared<engine::Material>();
};

TEST_F(SpriteAnimationTest, FourByTwoSheetStartsTopLeftAndStepsAlongTheRow) {
    AddAnimation(4, 2);
    host.Step(); // starts here: 0 s since the clock began
    // Offsets count from the bottom left of the texture while cells count from the top left. Row 0
    // of two rows therefore has y = 0.5, and the bottom row has y = 0.
    ExpectOffset(0, 0.5f, "cell 0 at first");
    engine::Vector2 scale = material->GetTextureScale("_MainTex");
    EXPECT_FLOAT_EQ(scale.x, 0.25f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f);
    host.Step(); // 0.04 s
    ExpectOffset(0, 0.5f, "still cell 0 before 0.1 s");
    host.RunFrames(2); // 0.12 s
    ExpectOffset(0.25f, 0.5f, "cell 1");
    host.RunFrames(3); // 0.24 s
    ExpectOffset(0.5f, 0.5f, "cell 2");
    // After 19 frames the clock shows 0.72 s, which is cell 7: column 3, row 1, so the offset is
    // (0.75, 0). At 0.84 s the count reaches 8, which wraps to 0 on a sheet of 4 * 2 cells.
    host.RunFrames(12); // 0.72 s: cell 7, the last one
    ExpectOffset(0.75f, 0, "cell 7 at the bottom right");
    host.RunFrames(3); // 0.84 s: round again
    ExpectOffset(0, 0.5f, "wrapped to cell 0");
}

TEST_F(SpriteAnimationTest, ClockRestartsWhenASceneLoads) {
    AddAnimation(4, 2);
    host.RunFrames(4); // 0.12 s: cell 1
    ExpectOffset(0.25f, 0.5f, "before the load");
    engine::Scene& level = engine.Scenes().CreateScene("Level");
    engine::LoadContext ctx("Level.json", engine.Types(), &engine.Assets());
    engine.Scenes().Builder().Build(ctx, &level, [](engine::ObjectBuilder&) {}); // an empty level loads
    // Without the restart this fifth frame would be at 0.16 s and show cell 1. The animation
    // object stays alive over the load; only the clock it reads goes back.
    host.Step();
    ExpectOffset(0, 0.5f, "cell 0 right after the load");
    EXPECT_NEAR(engine.GetModule<LevelLoadClock>().TimeSinceLevelLoad(), 0.04f, 1e-5f);
}

TEST_F(SpriteAnimationTest, StartingFrameShiftsTheCells) {
    // The starting frame is added to the cell from the clock. Cell 5 on four columns is column 1,
    // row 1, so the offset is (0.25, 0).
    AddAnimation(4, 2).startingFrame = 5;
    host.Step();
    ExpectOffset(0.25f, 0, "cell 5: second column, second row");
}

TEST_F(SpriteAnimationTest, SheetWithoutCellsOrMaterialIsReportedAndStaysOff) {
    engine::ScopedLogCapture capture;
    SpriteAnimation& noColumns = AddAnimation(0, 2);
    SpriteAnimation& noMaterial = AddAnimation(2, 2);
    // The material is taken away before the first frame, as the fields are checked when the
    // component starts.
    noMaterial.material = nullptr;
    host.RunFrames(2);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error,
                                        "SpriteAnimation on /Fire: field uvTieX: must be at least 1, found 0"));
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "field material: no material is set"));
    EXPECT_FALSE(noColumns.Enabled());
    EXPECT_FALSE(noMaterial.Enabled());
    // noColumns still holds the shared material. A running animation with two rows would have set
    // y to 0.5, so (0, 0) shows that nothing was written.
    ExpectOffset(0, 0, "untouched");
}

} // namespace
} // namespace Velmora
