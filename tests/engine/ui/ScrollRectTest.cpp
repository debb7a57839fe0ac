/*
 * Drives a scroll view with queued pointer input and with direct calls, and checks where its
 * content ends up. The fixture builds the view, its content and one button, and a listener stores
 * each reported vertical position in changes. The content's offset Y() is 0 at the top and 1200 at
 * the bottom (2000 of content minus 800 of view), while the normalized position runs the other
 * way, from 1 to 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;

// A 600 x 800 vertical scroll view in the middle of the screen over a 600 x 2000 content anchored to its
// top, holding a button in its first row.
class ScrollRectTest : public ::testing::Test, public uitest::UiFixture {
protected:
    ScrollRectTest() {
        auto& viewRect = Rect("Scroll", nullptr, {540, 960}, {600, 800});
        engine::SceneObject& view = viewRect.GetSceneObject();
        // The content has no image of its own, so a press beside the row needs this one to land on
        // the view.
        view.AddComponent<engine::Image>();
        view.AddComponent<engine::RectMask>();
        scroll = &view.AddComponent<engine::ScrollRect>();
        auto& c = e.Scenes().CreateObject("Content", &view.GetTransform()).AddComponent<engine::RectTransform>();
        // The anchors span the parent's width and meet at its top edge, so sizeDelta {0, 2000}
        // means as wide as the view and 2000 high.
        c.anchorMin = {0, 1};
        c.anchorMax = {1, 1};
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 2000};
        c.Apply();
        content = &c;
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p.y); });
        MakeButton("Row", &c.GetSceneObject(), {0, 940}, &rowClicks); // 60 below the top
    }
    float Y() const { return content->anchoredPosition.y; }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<float> changes;
    int rowClicks = 0;
};

TEST_F(ScrollRectTest, DragOverTheViewMovesItsContent) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1); // at the top
    // With inertia the content would glide on after the release and miss the exact 300 checked
    // below.
    scroll->inertia = false;
    Drag({540, 700}, {540, 1000}, 6);
    EXPECT_NEAR(Y(), 300, 1e-3);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 1 - 300.0f / 1200.0f, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-3);
    EXPECT_EQ(rowClicks, 0); // a drag over a button is not a click on it
}

TEST_F(ScrollRectTest, TapOnAButtonInsideTheViewClicksIt) {
    Tap({540, 1300});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowsDownAndStops) {
    Drag({540, 600}, {540, 800}, 4); // 200 pixels in 4 frames
    float released = Y();
    // 50 pixels a frame at 60 frames a second is about 3000 a second; the bound leaves the
    // measured speed room to be lower. Without real speed here the glide checks would mean
    // nothing, hence the assert.
    ASSERT_GT(scroll->Velocity().y, 1000);
    host.RunFrames(10);
    float glided = Y() - released;
    EXPECT_GT(glided, 50);
    host.RunFrames(600);
    // After ten simulated seconds the speed must be exactly 0, so the slowdown has to end in a
    // full stop and not just keep shrinking.
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_LE(Y(), 1200 + 1e-3); // inside the content's range
    scroll->SetVelocity({0, 3000});
    scroll->StopMovement();
    float before = Y();
    host.RunFrames(5);
    EXPECT_FLOAT_EQ(Y(), before);
}

TEST_F(ScrollRectTest, ElasticViewSpringsBackPastTheTop) {
    // The spring back does not depend on inertia: the content still returns within the 120 frames,
    // two seconds, run below.
    scroll->inertia = false;
    Drag({540, 900}, {540, 500}, 4); // pull the top down by 400
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400); // resisted
    host.RunFrames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);

    // Clamped content may not leave its range at all, so the offset is checked right after the
    // drag, with no frames for a return.
    scroll->movementType = engine::ScrollMovementType::Clamped;
    Drag({540, 900}, {540, 500}, 4);
    EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0); // the bottom
    EXPECT_NEAR(Y(), 1200, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 600, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4);
    host.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.5f, 1e-4);
}

// A horizontal strip inside the vertical view that hands vertical drags on to its ancestors.
class RoutingStrip : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    bool routed = false;
    void OnBeginDrag(engine::PointerEventData& d) override {
        // The direction is decided once, at the start, and holds for the whole drag. An exact
        // diagonal counts as horizontal and stays with the strip.
        routed = std::abs(d.delta.y) > std::abs(d.delta.x);
        // The search has to begin above this object: if it included the strip itself, this handler
        // would call itself without end.
        if (routed)
            engine::UiEventSystem::ExecuteOnAncestors<engine::IBeginDragHandler>(
                GetSceneObject(), [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    void OnDrag(engine::PointerEventData& d) override {
        if (routed)
            engine::UiEventSystem::ExecuteOnAncestors<engine::IDragHandler>(
                GetSceneObject(), [&](engine::IDragHandler& h) { h.OnDrag(d); });
    }
    void OnEndDrag(engine::PointerEventData& d) override {
        // An ancestor that got the begin must get the end too. The flag keeps its value until the
        // next drag begins.
        if (routed)
            engine::UiEventSystem::ExecuteOnAncestors<engine::IEndDragHandler>(
                GetSceneObject(), [&](engine::IEndDragHandler& h) { h.OnEndDrag(d); });
    }
};

TEST_F(ScrollRectTest, ANestedHandlerPassesTheDragUpToTheScrollView) {
    scroll->inertia = false;
    auto& strip = Rect("Strip", &content->GetSceneObject(), {0, 700}, {600, 200}); // 300 below the top
    strip.GetSceneObject().AddComponent<engine::Image>();
    auto& routing = strip.GetSceneObject().AddComponent<RoutingStrip>();
    // Each move is 20 pixels straight up, so the vertical part wins and the strip routes the drag.
    Drag({540, 1060}, {540, 1260}, 10); // over the strip (screen y 1060 at the top of the view's content)
    EXPECT_TRUE(routing.routed);
    EXPECT_NEAR(Y(), 200, 1e-3);
}

} // namespace
