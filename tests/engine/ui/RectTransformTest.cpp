/*
 * Checks rectangle layout in a headless engine: one test places children under a fixed parent from
 * a table of cases, the other lets a screen canvas do it over a frame. Both write the layout
 * fields directly, so a layout pass has to run before the results are read: Apply() in the first,
 * host.Step() in the second. Each test builds its own host, so no scene objects carry over.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Vector2;

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 expectedSize, expectedLocal; // in a 400 x 200 parent centred on its origin
};

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheElement) {
    engine::HeadlessHost host(uitest::Config());
    engine::Engine& e = host.GetEngine();
    auto& parent = e.Scenes().CreateObject("Parent").AddComponent<engine::RectTransform>();
    parent.sizeDelta = {400, 200};
    // Size is the parent's size times the anchor span, plus sizeDelta: the stretched case gives
    // 400 - 20 = 380 by 200 - 40 = 160. The local position is that of the pivot: in the bottom
    // strip the anchors lie at y = -100, so 10 above them is -90.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {380, 160}, {0, 0}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {50, 50}, {5, -5}, {50, 50}, {-195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {400, 30}, {0, -90}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& child = e.Scenes().CreateObject(c.name, &parent.GetTransform()).AddComponent<engine::RectTransform>();
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.sizeDelta = c.sizeDelta;
        child.anchoredPosition = c.anchoredPosition;
        child.Apply();
        EXPECT_EQ(child.Size(), c.expectedSize);
        engine::Vector3 local = child.GetTransform().LocalPosition();
        EXPECT_NEAR(local.x, c.expectedLocal.x, 1e-3);
        EXPECT_NEAR(local.y, c.expectedLocal.y, 1e-3);
        // The rectangle is measured from the pivot, so for the bottom strip its minimum is (-200,
        // 0).
        EXPECT_EQ(child.Rect().min, -c.pivot * c.expectedSize);
    }
}

TEST(RectTransformTest, ScreenCanvasMapsUnitsToPixelsThroughItsScale) {
    engine::EngineConfig config = uitest::Config();
    config.screenSize = {1080, 1920};
    engine::HeadlessHost host(config);
    engine::Engine& e = host.GetEngine();
    engine::SceneObject& root = e.Scenes().CreateObject("Hud");
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {540, 960};
    auto& corner = e.Scenes().CreateObject("Corner", &root.GetTransform()).AddComponent<engine::RectTransform>();
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    corner.sizeDelta = {100, 40};
    host.Step();
    // 1080 / 540 and 1920 / 960 are both 2, so the result does not depend on which axis the scale
    // is taken from.
    EXPECT_FLOAT_EQ(canvas.EffectiveScale({1080, 1920}), 2);
    EXPECT_EQ(root.GetComponent<engine::RectTransform>()->Size(), Vector2(540, 960));
    engine::Vector3 corners[4];
    corner.GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1080, 1e-3); // the upper-right corner of the screen
    EXPECT_NEAR(corners[2].y, 1920, 1e-3);
    EXPECT_NEAR(corners[0].x, 880, 1e-3); // 100 units = 200 pixels
    EXPECT_NEAR(corners[0].y, 1840, 1e-3);
}

} // namespace
