/*
 * Checks element sizes and positions against numbers worked out by hand, then how often the layout
 * pass runs. Each fixture test builds a small tree on the shared canvas, and nothing can be
 * measured until a frame is stepped or a rebuild is forced. The later tests read the pass counter
 * before and after a stepped frame, take a snapshot of the placements, force a rebuild from the
 * canvas down and compare the two. A forced rebuild itself leads to a pass in the next frame, so a
 * test that goes on counting steps once more first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/physics/BoxCollider.h"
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
    // Writes the fields straight and asks for no layout, so the caller must step a frame or force
    // a rebuild before it reads sizes.
    engine::Text& AddText(engine::SceneObject& parent, const char* name, const char* text, float size) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &parent.GetTransform());
        o.AddComponent<engine::RectTransform>();
        auto& t = o.AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = size;
        return t;
    }
    // Corner 1 is the upper-left one. World y grows upwards, so the distance down from one top
    // edge to a lower one is the upper Top minus the lower.
    static float Top(engine::RectTransform& r) {
        engine::Vector3 corners[4];
        r.GetWorldCorners(corners);
        return corners[1].y;
    }
};

// Text lines come out 1.2 times the font size high: the title is one line of 40, so 48, and the
// body two lines of 20, so also 48.
TEST_F(LayoutTest, FittedVerticalGroupStacksItsChildrenAtTheirPreferredHeights) {
    auto& dialog = Rect("Dialog", nullptr, {540, 960}, {500, 10});
    engine::SceneObject& d = dialog.GetSceneObject();
    auto& group = d.AddComponent<engine::VerticalLayoutGroup>();
    // Takes 10 from each side of the 500 width, leaving 480 for the children, and 20 each above
    // and below them.
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    // The fitter replaces the authored height of 10 with the sum the group asks for.
    d.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
    auto& title = AddText(d, "Title", "QUIT?", 40);
    auto& body = AddText(d, "Body", "DO YOU WANT\nTO QUIT GAME?", 20);
    engine::SceneObject& buttons = e.Scenes().CreateObject("Buttons", &d.GetTransform());
    buttons.AddComponent<engine::RectTransform>();
    // This object has no text to measure, so the layout element supplies its height of 100.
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
    // The title's 48 plus the spacing of 5.
    EXPECT_NEAR(Top(titleRect) - Top(bodyRect), 53, 1e-3);

    // Hiding the body closes the gap at the next layout pass.
    body.GetSceneObject().SetActive(false);
    // No rebuild is forced here: the frame's own pass has to notice the hidden child. Its 48 and
    // one spacing of 5 go, so 246 becomes 193.
    host.Step();
    EXPECT_NEAR(dialog.Size().y, 193, 1e-3);
}

// Expansion starts switched on, so the preferred widths of 100 are only a minimum share: the 620
// less one gap of 20 leaves 600, or 300 for each child.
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
    // Half of each 300 width plus the gap: 150 + 20 + 150.
    EXPECT_NEAR(yes->WorldCenter().x - no->WorldCenter().x, 320, 1e-3);

    group.childForceExpandWidth = false;
    host.Step();
    EXPECT_NEAR(no->Size().x, 100, 1e-3);
    // Now 100 + 20 + 100 takes up 220 of the 620. The middle of the gap is at 540, so the left
    // child's centre lies 10 + 50 to its left.
    EXPECT_NEAR(no->WorldCenter().x, 540 - 60, 1e-3); // the pair is centred
}

TEST(TextTest, RichTextTagsAreNotShown) {
    engine::HeadlessHost host(uitest::Config());
    auto& text = host.GetEngine().Scenes().CreateObject("Label").AddComponent<engine::Text>();
    // The last "<" opens no tag and has to survive as plain text.
    text.text = "<b>+3</b> <color=#FFD700>coins</color> <size=20>x</size> 1<2";
    EXPECT_EQ(text.PlainText(), "+3 coins x 1<2");
    text.richText = false;
    EXPECT_EQ(text.PlainText(), text.text);
    text.text = "ab\nabcd";
    text.fontSize = 10;
    // The widest line counts, not the total: four characters at size 10 make 22, and two lines of
    // 12 make 24.
    EXPECT_EQ(text.PreferredSize(), Vector2(22, 24));
}

} // namespace

// The frame's layout pass runs only after a change, and then lays out exactly what a full rebuild would.
class LayoutPassTest : public LayoutTest {
public: // the table's changes reach into the fixture
    using LayoutTest::AddText;
    // Equality is memberwise with no tolerance added, and the name is part of it, so a changed
    // order or a missing element also fails the comparison.
    struct Placement {
        std::string name;
        Vector2 size, center;
        bool operator==(const Placement&) const = default;
    };
    // Every element's size and world centre, depth first.
    std::vector<Placement> Placements() {
        std::vector<Placement> out;
        canvas->ForEachInSubtree([&](engine::SceneObject& o) {
            if (auto* r = o.GetComponent<engine::RectTransform>())
                out.push_back({o.Name(), r->Size(), r->WorldCenter()});
        });
        return out;
    }
    // A running total, so tests compare it with a value read earlier and never with a fixed
    // number.
    std::size_t Passes() { return Events().LayoutPasses(); }

    // A fitted column with a text, an image-sized row of two and a free rectangle.
    void Build() {
        // Nothing is laid out here. Tests step a frame after the build so that the first pass is
        // not counted against the change they check.
        auto& dialog = Rect("Dialog", nullptr, {540, 960}, {500, 10});
        column = &dialog.GetSceneObject();
        group = &column->AddComponent<engine::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        column->AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
        title = &AddText(*column, "Title", "QUIT?", 40);
        engine::SceneObject& row = e.Scenes().CreateObject("Row", &column->GetTransform());
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<engine::HorizontalLayoutGroup>();
        for (const char* name : {"No", "Yes"}) {
            engine::SceneObject& b = e.Scenes().CreateObject(name, &row.GetTransform());
            b.AddComponent<engine::RectTransform>();
            b.AddComponent<engine::LayoutElement>().preferredHeight = 100;
        }
        // Children keep the order they were made in, so this is "No".
        element = row.GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::LayoutElement>();
        // Hangs directly on the canvas, outside the column, so no group or fitter arranges it.
        free = &Rect("Free", nullptr, {200, 200}, {50, 50});
    }

    // These point at objects the scene holds and stay null until Build has run.
    engine::SceneObject* column = nullptr;
    engine::VerticalLayoutGroup* group = nullptr;
    engine::Text* title = nullptr;
    engine::LayoutElement* element = nullptr;
    engine::RectTransform* free = nullptr;
};

// Objects come and go outside the UI all the time (effects, pooled balls); that lays nothing out.
TEST_F(LayoutPassTest, StructureChangesOutsideTheLayoutRunNoPass) {
    Build();
    host.Step();
    struct Change {
        const char* what;
        std::function<void(LayoutPassTest&)> make;
    };
    // Shared by the first four changes, which must run in this order: one makes the object, two
    // use it and the fourth destroys it. Nothing may use the pointer after that.
    engine::SceneObject* effect = nullptr;
    const Change changes[] = {
        {"an object made", [&](LayoutPassTest& t) { effect = &t.e.Scenes().CreateObject("Effect"); }},
        {"a component added to it", [&](LayoutPassTest&) { effect->AddComponent<engine::BoxCollider>(); }},
        {"it hidden", [&](LayoutPassTest&) { effect->SetActive(false); }},
        {"it destroyed", [&](LayoutPassTest& t) { t.e.Scenes().DestroyImmediate(*effect); }},
        {"a component no layout reads, on an element",
         [](LayoutPassTest& t) { t.title->GetSceneObject().AddComponent<engine::BoxCollider>(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        std::size_t before = Passes();
        c.make(*this);
        host.Step();
        EXPECT_EQ(Passes(), before);
    }
    // The counter must still be able to move, or the checks above would pass even if layout had
    // stopped altogether.
    std::size_t before = Passes();
    title->fontSize = 20;
    host.Step();
    EXPECT_EQ(Passes(), before + 1) << "the inputs are still asked after those changes";
    // Taken before the forced rebuild, which would otherwise overwrite what the frame's pass left.
    std::vector<Placement> lazy = Placements();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetComponent<engine::RectTransform>());
    EXPECT_EQ(Placements(), lazy);
}

// A setter places its element at once; when no group, fitter or canvas reads it or anything below it
// (an icon flying to a counter), that is all a pass would do, and none runs.
TEST_F(LayoutPassTest, AnElementNothingArrangesIsPlacedByItsSetterWithoutAPass) {
    Build();
    host.Step();
    std::size_t before = Passes();
    free->SetAnchoredPosition({-120, 40});
    host.Step();
    EXPECT_EQ(Passes(), before);
    std::vector<Placement> placed = Placements();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetComponent<engine::RectTransform>());
    EXPECT_EQ(Placements(), placed) << "where a pass puts it";
    // Uses up the pass that the forced rebuild causes, so the count read next starts from a
    // settled layout.
    host.Step();

    before = Passes();
    // The same kind of setter call, but the row's group reads this element, so placing it alone is
    // not enough.
    element->GetSceneObject().GetComponent<engine::RectTransform>()->SetSizeDelta({30, 30}); // in a group's row
    host.Step();
    EXPECT_EQ(Passes(), before + 1);
}

// The layout reads nothing of a hidden element, so a write to one waits for the pass its showing runs.
TEST_F(LayoutPassTest, AWriteToAHiddenElementIsLaidOutWhenItIsShown) {
    Build();
    engine::SceneObject& hidden = free->GetSceneObject();
    hidden.SetActive(false);
    // Absorbs the pass for the build and the hiding, so the write below is the only change since
    // the count.
    host.Step();
    std::size_t before = Passes();
    // Written to the field, not through a setter, so only a later pass can pick it up.
    free->sizeDelta = {80, 30};
    host.Step();
    EXPECT_EQ(Passes(), before) << "nothing shown changed";
    hidden.SetActive(true);
    host.Step();
    EXPECT_EQ(Passes(), before + 1);
    EXPECT_EQ(free->Size(), Vector2(80, 30));
    std::vector<Placement> lazy = Placements();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetComponent<engine::RectTransform>());
    EXPECT_EQ(Placements(), lazy);
}

TEST_F(LayoutPassTest, AChangeRunsOnePassThatMatchesAFullRebuildAndACleanFrameRunsNone) {
    struct Change {
        const char* what;
        std::function<void(LayoutPassTest&)> make;
    };
    // The cases run on one tree and build on each other. Showing the title is a change only
    // because the case before hid it, and the new child joins a column whose group is already
    // disabled. Each entry must really alter something, since one that leaves its value as it was
    // would not give the expected pass.
    const Change changes[] = {
        {"a group's field written directly", [](LayoutPassTest& t) { t.group->spacing = 12; }},
        {"a layout element's field written directly", [](LayoutPassTest& t) { t.element->preferredHeight = 60; }},
        {"a new text", [](LayoutPassTest& t) { t.title->SetText("QUIT\nTHE GAME?"); }},
        {"a font size written directly", [](LayoutPassTest& t) { t.title->fontSize = 20; }},
        {"a size written directly", [](LayoutPassTest& t) { t.free->sizeDelta = {80, 30}; }},
        {"a transform moved (a tween)",
         [](LayoutPassTest& t) { t.free->GetTransform().SetLocalPosition({-300, -700, 0}); }},
        {"an element hidden", [](LayoutPassTest& t) { t.title->GetSceneObject().SetActive(false); }},
        {"an element shown", [](LayoutPassTest& t) { t.title->GetSceneObject().SetActive(true); }},
        {"a sibling order", [](LayoutPassTest& t) { t.title->GetTransform().SetAsLastSibling(); }},
        {"a component disabled", [](LayoutPassTest& t) { t.group->SetEnabled(false); }},
        {"a new child", [](LayoutPassTest& t) { t.AddText(*t.column, "Note", "MORE", 30); }},
        {"the screen size", [](LayoutPassTest& t) { t.e.GetInput().SetScreen({720, 1280}, t.e.GetInput().Dpi()); }},
        {"the safe-area insets", [](LayoutPassTest& t) { t.e.GetInput().SetSafeArea({90, 0, 60, 0}); }},
    };
    Build();
    host.Step();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Read afresh for each case, after the closing step of the one before, so exactly one more
        // pass belongs to this change.
        std::size_t before = Passes();
        c.make(*this);
        host.Step();
        EXPECT_EQ(Passes(), before + 1);
        std::vector<Placement> lazy = Placements();

        host.Step();
        EXPECT_EQ(Passes(), before + 1) << "a frame without a change does no layout work";

        // What the pass left is what a rebuild from scratch gives.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetComponent<engine::RectTransform>());
        EXPECT_EQ(Placements(), lazy);
        host.Step(); // the forced rebuild counts as a change: let its pass run before the next case
    }
}
