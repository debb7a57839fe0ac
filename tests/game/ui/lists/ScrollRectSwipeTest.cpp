// The paged view: one page per swipe however fast the fling, the nearer page after a slow drag, a page
// set from outside clamped but reported as asked, and drags across the paging axis handed upwards.

#include <gtest/gtest.h>

#include <vector>

#include "../../../engine/ui/UiTestSupport.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventHandlers.h"
#include "game/ui/lists/ScrollRectSwipe.h"

namespace {

using engine::Vector2;
using Velmora::ScrollRectSwipe;

// Notes the drags its descendants hand up to it.
class DragRecorder final : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    int begun = 0, dragged = 0, ended = 0;
    void OnBeginDrag(engine::PointerEventData&) override { ++begun; }
    void OnDrag(engine::PointerEventData&) override { ++dragged; }
    void OnEndDrag(engine::PointerEventData&) override { ++ended; }
};

// Three 600-wide pages in a 600 x 400 view at the middle of the screen, inside a drag recorder.
class ScrollRectSwipeTest : public ::testing::Test, public uitest::UiFixture {
protected:
    ScrollRectSwipeTest() {
        engine::SceneObject& outer = Panel("Outer");
        recorder = &outer.AddComponent<DragRecorder>();
        auto& viewRect = Rect("Pages", &outer, {0, 0}, {600, 400});
        engine::SceneObject& view = viewRect.GetSceneObject();
        view.SetActive(false); // pages are counted when it wakes
        view.AddComponent<engine::Image>();
        swipe = &view.AddComponent<ScrollRectSwipe>();
        swipe->vertical = false;
        auto& c = e.Scenes().CreateObject("Content", &view.GetTransform()).AddComponent<engine::RectTransform>();
        c.anchorMin = {0, 0};
        c.anchorMax = {0, 1};
        c.pivot = {0, 0.5f};
        c.sizeDelta = {1800, 0};
        for (int i = 0; i < 3; ++i) {
            auto& page = e.Scenes().CreateObject("Page", &c.GetSceneObject().GetTransform()).AddComponent<engine::RectTransform>();
            const float left = static_cast<float>(i) / 3.0f;
            page.anchorMin = {left, 0};
            page.anchorMax = {left + 1.0f / 3.0f, 1};
            page.sizeDelta = {0, 0};
        }
        content = &c;
        swipe->content = content;
        swipe->OnPageChanged().Add(Velmora::Callback<int>([this](int page) { reported.push_back(page); }));
        view.SetActive(true);
        host.Step();
    }
    float X() const { return content->anchoredPosition.x; }
    void Settle() { host.RunFrames(120); }

    ScrollRectSwipe* swipe = nullptr;
    engine::RectTransform* content = nullptr;
    DragRecorder* recorder = nullptr;
    std::vector<int> reported;
};

TEST_F(ScrollRectSwipeTest, AFastFlingOverSeveralPagesMovesOnePage) {
    ASSERT_EQ(swipe->PageCount(), 3);
    Drag({830, 960}, {250, 960}, 3); // 580 pixels in three frames: a fling worth several pages
    Settle();
    EXPECT_EQ(swipe->CurrentPage(), 1);
    EXPECT_NEAR(X(), -600, 0.05f) << "the glide ends on the page";
    EXPECT_FALSE(swipe->IsGliding());
    EXPECT_EQ(reported, std::vector<int>{1});

    Drag({830, 960}, {250, 960}, 3); // and on to the last page, then no further
    Settle();
    Drag({830, 960}, {250, 960}, 3);
    Settle();
    EXPECT_EQ(swipe->CurrentPage(), 2);
    EXPECT_NEAR(X(), -1200, 0.05f); // the glide stops within 0.05 of its aim

    Drag({250, 960}, {830, 960}, 3); // back by one
    Settle();
    EXPECT_EQ(swipe->CurrentPage(), 1);
}

TEST_F(ScrollRectSwipeTest, ASlowDragSnapsToTheNearerPage) {
    struct Case {
        float distance; // leftwards, one pixel a frame
        int page;
    };
    for (const Case& c : {Case{200, 0}, Case{400, 1}}) {
        swipe->SetCurrentPage(0);
        Settle();
        Drag({800, 960}, {800 - c.distance, 960}, static_cast<int>(c.distance));
        Settle();
        EXPECT_EQ(swipe->CurrentPage(), c.page) << "after a drag of " << c.distance;
        EXPECT_NEAR(X(), -600.0f * static_cast<float>(c.page), 0.05f);
    }
}

TEST_F(ScrollRectSwipeTest, APageSetFromOutsideIsClampedButReportedAsAsked) {
    swipe->SetCurrentPage(7);
    EXPECT_EQ(swipe->CurrentPage(), 2);
    EXPECT_EQ(reported, std::vector<int>{7});
    ASSERT_NE(swipe->CurrentPageGO(), nullptr);
    EXPECT_EQ(swipe->CurrentPageGO(), &content->GetSceneObject().GetTransform().GetChild(2)->GetSceneObject());
    host.Step();
    const float firstStep = X();
    EXPECT_LT(firstStep, 0);
    EXPECT_GT(firstStep, -1200) << "it glides rather than jumps";
    Settle();
    EXPECT_NEAR(X(), -1200, 0.05f); // the glide stops within 0.05 of its aim
    swipe->SetCurrentPage(-3);
    EXPECT_EQ(swipe->CurrentPage(), 0);
    EXPECT_EQ(reported.back(), -3);
}

TEST_F(ScrollRectSwipeTest, ADragAcrossThePagesGoesToTheAncestors) {
    Drag({840, 860}, {840, 1260}, 8); // upwards over the horizontal view
    Settle();
    EXPECT_EQ(recorder->begun, 1);
    EXPECT_GT(recorder->dragged, 0);
    EXPECT_EQ(recorder->ended, 1);
    EXPECT_EQ(swipe->CurrentPage(), 0);
    EXPECT_NEAR(X(), 0, 0.05f);

    Drag({840, 960}, {500, 960}, 340); // along the pages, past half of one: the view's own
    Settle();
    EXPECT_EQ(recorder->begun, 1);
    EXPECT_EQ(swipe->CurrentPage(), 1);
}

} // namespace
