#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;

class LayoutTest : public ::testing::Test, public uitest::UiFixture {
protected:
    engine::Text& AddText(engine::SceneObject& parent, const char* name, const char* text, float size) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &parent.GetTransform());
        o.AddComponent<engine::RectTransform>();
        auto& t = o.AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = size;
        return t;
    }
    static float Top(engine::RectTransform& r) {
        engine::Vector3 corners[4];
        r.GetWorldCorners(corners);
        return corners[1].y;
    }
};

TEST_F(LayoutTest, FittedVerticalGroupStacksItsChildrenAtTheirPreferredHeights) {
    auto& dialog = Rect("Dialog", nullptr, {540, 960}, {500, 10});
    engine::SceneObject& d = dialog.GetSceneObject();
    auto& group = d.AddComponent<engine::VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    d.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    auto& title = AddText(d, "Title", "QUIT?", 40);
    auto& body = AddText(d, "Body", "DO YOU WANT\nTO QUIT GAME?", 20);
    engine::SceneObject& buttons = e.Scenes().CreateObject("Buttons", &d.GetTransform());
    buttons.AddComponent<engine::RectTransform>();
    auto& row = buttons.AddComponent<engine::LayoutElement>();
    row.preferredHeight = 100;

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dialog);
    // 20 + 48 + 5 + 48 + 5 + 100 + 20
    EXPECT_NEAR(dialog.Size().y, 246, 1e-3);
    auto& titleRect = title.Rect();
    auto& bodyRect = body.Rect();
    EXPECT_NEAR(titleRect.Size().x, 480, 1e-3); // forced to the width inside the padding
    EXPECT_NEAR(titleRect.Size().y, 48, 1e-3);
    EXPECT_NEAR(Top(dialog) - Top(titleRect), 20, 1e-3);
    EXPECT_NEAR(Top(titleRect) - Top(bodyRect), 53, 1e-3);

    // Hiding the body closes the gap at the next layout pass.
    body.GetSceneObject().SetActive(false);
    host.Step();
    EXPECT_NEAR(dialog.Size().y, 193, 1e-3);
}

TEST_F(LayoutTest, HorizontalGroupSharesTheRoomLeft) {
    auto& panel = Rect("Buttons", nullptr, {540, 300}, {620, 100});
    engine::SceneObject& p = panel.GetSceneObject();
    auto& group = p.AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = 20;
    group.childAlignment = engine::TextAnchor::MiddleCenter;
    for (const char* name : {"No", "Yes"}) {
        engine::SceneObject& b = e.Scenes().CreateObject(name, &p.GetTransform());
        b.AddComponent<engine::RectTransform>();
        b.AddComponent<engine::LayoutElement>().preferredWidth = 100;
    }
    host.Step();
    auto* no = p.GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::RectTransform>();
    auto* yes = p.GetTransform().GetChild(1)->GetSceneObject().GetComponent<engine::RectTransform>();
    EXPECT_NEAR(no->Size().x, 300, 1e-3);
    EXPECT_NEAR(no->Size().y, 100, 1e-3);
    EXPECT_NEAR(yes->WorldCenter().x - no->WorldCenter().x, 320, 1e-3);

    group.childForceExpandWidth = false;
    host.Step();
    EXPECT_NEAR(no->Size().x, 100, 1e-3);
    EXPECT_NEAR(no->WorldCenter().x, 540 - 60, 1e-3); // the pair is centred
}

TEST(TextTest, RichTextTagsAreNotShown) {
    engine::HeadlessHost host(uitest::Config());
    auto& text = host.GetEngine().Scenes().CreateObject("Label").AddComponent<engine::Text>();
    text.text = "<b>+3</b> <color=#FFD700>coins</color> <size=20>x</size> 1<2";
    EXPECT_EQ(text.PlainText(), "+3 coins x 1<2");
    text.richText = false;
    EXPECT_EQ(text.PlainText(), text.text);
    text.text = "ab\nabcd";
    text.fontSize = 10;
    EXPECT_EQ(text.PreferredSize(), Vector2(22, 24));
}

} // namespace
