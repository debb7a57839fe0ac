// The tutorial's label over the player is drawn upright and square to the picture however the camera
// looks: it once kept an authored 45-degree tilt and slanted on screen as soon as the camera turned.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/HeadlessHost.h"
#include "engine/math/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/guidance/tutorial/TutorialUIView.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

class TutorialLabelTest : public ::testing::Test, public progresstest::ProgressFixture {};

TEST_F(TutorialLabelTest, TheLabelFacesTheCameraUprightAsTheCameraTurns) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    engine::SceneObject& cameraObject = engine.Scenes().CreateObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();

    engine::SceneObject& label = engine.Scenes().CreateObject("TutorialLabel");
    label.GetTransform().SetLocalRotation(engine::math::Euler(45, 0, 0)); // as authored
    label.GetTransform().SetPosition({0, 4.5f, 0});
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({2.77f, 0.9f});
    label.AddComponent<TutorialUIView>().Init(contexts, nullptr);

    struct Case {
        float pitch, yaw;
    };
    // The rig's usual view from behind, then turned to either side and round to the far end.
    for (const Case c : {Case{45, 0}, Case{38, 35}, Case{50, -60}, Case{30, 180}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << ", yaw " << c.yaw);
        const engine::Quaternion turn = engine::math::Euler(c.pitch, c.yaw, 0);
        cameraObject.GetTransform().SetRotation(turn);
        cameraObject.GetTransform().SetPosition(engine::Vector3(0, 4.5f, 0) - turn * engine::Vector3(0, 0, 9));
        host.RunFrames(1);

        engine::Vector3 corners[4]; // bottom-left, top-left, top-right, bottom-right
        rect.GetWorldCorners(corners);
        engine::Vector3 screen[4];
        for (int i = 0; i < 4; ++i) screen[i] = camera.WorldToScreenPoint(corners[i]);
        const float width = screen[3].x - screen[0].x, height = screen[1].y - screen[0].y;
        EXPECT_GT(width, 0) << "left stays left: the label is seen from its front";
        EXPECT_GT(height, 0) << "and upright";
        EXPECT_NEAR(screen[0].y, screen[3].y, 0.01f * width) << "the bottom edge runs level";
        EXPECT_NEAR(screen[1].y, screen[2].y, 0.01f * width) << "the top edge runs level";
        EXPECT_NEAR(screen[0].x, screen[1].x, 0.01f * width) << "the sides stand straight";
        EXPECT_NEAR(screen[0].z, screen[2].z, 1e-3f) << "square to the view, not tipped towards it";
    }
}

} // namespace
} // namespace Velmora
