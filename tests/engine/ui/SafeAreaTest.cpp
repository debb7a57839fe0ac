// Elements with a SafeArea keep out of the screen's insets (a notch, a home bar): their anchors are
// read inside the safe area, while everything else still spans the whole screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/SafeArea.h"

namespace {

using engine::Vector2;

struct Box {
    Vector2 min{0}, max{0};
};

Box WorldBox(const engine::RectTransform& rect) {
    engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

class SafeAreaTest : public ::testing::Test, public uitest::UiFixture {
protected:
    // An element under `parent` (the canvas when null), placed by its anchors like the interface's.
    engine::RectTransform& Element(const char* name, engine::SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 position, Vector2 size, Vector2 pivot, bool safe) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        rect.pivot = pivot;
        if (safe) o.AddComponent<engine::SafeArea>();
        return rect;
    }
};

TEST_F(SafeAreaTest, SafeElementsKeepInsideTheInsetsAndTheRestSpansTheScreen) {
    // 1080x1920 with a notch of 132 on top, a home bar of 102 below and a rounded corner of 30 on the left.
    e.GetInput().SetSafeArea({132, 0, 102, 30});
    auto& panel = Element("Hud", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, true);
    auto& counter = Element("Coins", &panel.GetSceneObject(), {0, 1}, {0, 1}, {24, -70}, {230, 76}, {0, 0.5f}, false);
    auto& pause = Element("PauseButton", nullptr, {1, 1}, {1, 1}, {-96, -96}, {128, 128}, {0.5f, 0.5f}, true);
    auto& bottom = Element("Start", nullptr, {0.5f, 0}, {0.5f, 0}, {0, 100}, {200, 100}, {0.5f, 0.5f}, true);
    auto& backdrop = Element("Backdrop", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, false);
    host.Step();

    struct Case {
        const char* what;
        const engine::RectTransform* rect;
        Box expected;
    };
    const Case cases[] = {
        {"a stretched panel covers the safe area", &panel, {{30, 102}, {1080, 1788}}},
        {"a child of a safe panel keeps its place in it", &counter, {{54, 1718 - 38}, {284, 1718 + 38}}},
        {"a corner element sits at the safe area's corner", &pause, {{920, 1628}, {1048, 1756}}},
        {"a bottom element stands on the home bar's strip", &bottom, {{455, 152}, {655, 252}}},
        {"an element without a SafeArea still spans the screen", &backdrop, {{0, 0}, {1080, 1920}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Box box = WorldBox(*c.rect);
        EXPECT_NEAR(box.min.x, c.expected.min.x, 0.01f);
        EXPECT_NEAR(box.min.y, c.expected.min.y, 0.01f);
        EXPECT_NEAR(box.max.x, c.expected.max.x, 0.01f);
        EXPECT_NEAR(box.max.y, c.expected.max.y, 0.01f);
    }

    // The insets gone (a phone turned, the page told so): the authored anchors again, exactly.
    e.GetInput().SetSafeArea({});
    host.Step();
    EXPECT_EQ(pause.anchorMin, Vector2(1, 1));
    EXPECT_EQ(pause.anchorMax, Vector2(1, 1));
    EXPECT_EQ(panel.anchorMin, Vector2(0, 0));
    EXPECT_EQ(panel.anchorMax, Vector2(1, 1));
    const Box free = WorldBox(pause);
    EXPECT_NEAR(free.max.x, 1080 - 32, 0.01f);
    EXPECT_NEAR(free.max.y, 1920 - 32, 0.01f);
}

} // namespace
