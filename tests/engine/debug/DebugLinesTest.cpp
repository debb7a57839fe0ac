// Debug lines live through the frame they were drawn in, or for their duration of unscaled time.

#include <gtest/gtest.h>

#include <vector>

#include "engine/debug/DebugLines.h"
#include "engine/host/HeadlessHost.h"

namespace {

class DebugLinesTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{engine::EngineConfig{}, 0.1};
    engine::Engine& engine = host.GetEngine();
    engine::DebugLines& lines = engine.GetModule<engine::DebugLines>();

    // Lines seen by the render phase of each frame.
    std::vector<std::size_t> rendered;
    void SetUp() override {
        engine.AddFrameCallback(engine::FramePhase::Render, [this] { rendered.push_back(lines.Lines().size()); });
    }
};

TEST_F(DebugLinesTest, LineWithoutDurationIsRenderedInItsFrameOnly) {
    bool drawn = false;
    engine.AddFrameCallback(engine::FramePhase::Update, [&] {
        if (drawn) return;
        drawn = true;
        lines.DrawLine({0, 0, 0}, {1, 0, 0}, engine::Color(1, 0, 0));
    });
    host.RunFrames(3);
    EXPECT_EQ(rendered, (std::vector<std::size_t>{1, 0, 0}));
}

TEST_F(DebugLinesTest, LineWithDurationLivesThatLongInUnscaledTime) {
    engine.GetTime().SetTimeScale(0); // paused game: debug lines still expire
    bool drawn = false;
    engine.AddFrameCallback(engine::FramePhase::Update, [&] {
        if (drawn) return;
        drawn = true;
        lines.DrawLine({0, 0, 0}, {0, 1, 0}, engine::Color::White(), 0.25f);
    });
    host.RunFrames(5);
    // Drawn at 0.1 s; still there at 0.2 and 0.3 s, gone at 0.4 s.
    EXPECT_EQ(rendered, (std::vector<std::size_t>{1, 1, 1, 0, 0}));
}

TEST_F(DebugLinesTest, GizmoLinesUseTheGizmoColourAndTheirChannel) {
    lines.SetGizmoColor(engine::Color(0, 1, 0));
    lines.DrawGizmoLine({0, 0, 0}, {0, 0, 1});
    lines.DrawLine({0, 0, 0}, {0, 0, 2}, engine::Color(0, 0, 1));
    ASSERT_EQ(lines.Lines().size(), 2u);
    EXPECT_EQ(lines.Lines()[0].color, engine::Color(0, 1, 0));
    EXPECT_EQ(lines.Count(engine::DebugLineChannel::Gizmo), 1u);
    EXPECT_EQ(lines.Count(engine::DebugLineChannel::Debug), 1u);
    host.Step();
    EXPECT_TRUE(lines.Lines().empty()) << "drawn between frames: gone with the next one";
}

} // namespace
