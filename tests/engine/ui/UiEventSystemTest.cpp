/*
 * Checks which element receives a touch, and the calls that press a button without one. Pointer
 * tests go through the input queue, one frame per event, so a tap is a press in one frame and a
 * release in the next; ClickButton and Submit act at once, with no frame run. The outcome is
 * mostly read from counters that the buttons' click listeners raise. Those counters are locals of
 * the tests, so a button must not be clicked after its counter has gone out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiEventHandlers.h"

namespace {

using engine::Vector2;

class UiEventSystemTest : public ::testing::Test, public uitest::UiFixture {};

// Records the pointer events it gets.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
};

TEST_F(UiEventSystemTest, TapOnAButtonClicksIt) {
    int clicks = 0;
    auto& button = MakeButton("Play", nullptr, {540, 400}, &clicks);
    // The recorder sits on the button's own object, so this also shows that one touch reaches more
    // than one handler there, with the click after the release.
    auto& recorder = button.GetSceneObject().AddComponent<PointerRecorder>();
    // The button covers x 440 to 640 and y 350 to 450, so this point is inside it but off its
    // centre.
    Tap({600, 420});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up", "click"}));
    Tap({900, 420}); // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, ReleasingElsewhereIsNoClick) {
    int clicks = 0;
    MakeButton("Play", nullptr, {540, 400}, &clicks);
    Down({540, 400});
    // The press was on the button, but the release is far above its upper edge at y = 450; a click
    // needs both on the same element.
    Up({540, 900});
    EXPECT_EQ(clicks, 0);
}

// Each case builds a full-screen window with the button two levels below the group, changes one
// setting, and tries both ways to click: by touch and by name. The two must agree.
TEST_F(UiEventSystemTest, ClickInsideATransparentOrNonInteractableGroupIsNotDelivered) {
    struct Case {
        const char* name;
        std::function<void(engine::CanvasGroup&, engine::GraphicRaycaster&)> set;
        int expected;
    } cases[] = {
        {"visible and interactable", [](auto&, auto&) {}, 1},
        {"transparent group", [](engine::CanvasGroup& g, auto&) { g.alpha = 0; }, 0},
        {"non-interactable group", [](engine::CanvasGroup& g, auto&) { g.interactable = false; }, 0},
        {"group that lets touches through", [](engine::CanvasGroup& g, auto&) { g.blocksRaycasts = false; },
         0},
        {"hit tester disabled", [](auto&, engine::GraphicRaycaster& r) { r.SetEnabled(false); }, 0},
        {"nearly transparent still takes touches", [](engine::CanvasGroup& g, auto&) { g.alpha = 0.01f; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& window = Panel(std::string("Window ") + c.name);
        auto& group = window.AddComponent<engine::CanvasGroup>();
        // The window gets a raycaster of its own under the canvas, which has one too. Disabling
        // the window's is enough to stop the touch, though the canvas's stays enabled.
        auto& raycaster = window.AddComponent<engine::GraphicRaycaster>();
        engine::SceneObject& inner = Panel("Inner", &window); // the group acts from above
        int clicks = 0;
        MakeButton("Ok", &inner, {0, -500}, &clicks);
        c.set(group, raycaster);
        // The inner panel is centred at (540, 960), so the button's offset of -500 puts it at y =
        // 460.
        Tap({540, 460});
        // The count is compared before ClickButton, which raises it once more in the cases that
        // expect a click.
        EXPECT_EQ(clicks, c.expected);
        EXPECT_EQ(Events().ClickButton("Ok"), c.expected == 1);
        // Removed before the next round, as a leftover window would still hold an "Ok" for the
        // lookup by name, with a listener pointing at this round's counter.
        e.Scenes().DestroyImmediate(window);
    }
}

TEST_F(UiEventSystemTest, TouchesPassThroughAGroupThatDoesNotBlockThemToTheButtonBelow) {
    int below = 0, above = 0;
    MakeButton("Below", nullptr, {540, 960}, &below);
    engine::SceneObject& overlay = Panel("Overlay");
    overlay.AddComponent<engine::Image>(); // a full-screen blocker
    MakeButton("Above", &overlay, {0, 0}, &above);
    Tap({540, 960});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // The setting covers everything under the overlay, so the "Above" button lets the touch
    // through as well and its count stays at 1.
    overlay.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Tap({540, 960});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(UiEventSystemTest, TopmostElementTakesTheTouch) {
    int first = 0, second = 0, top = 0;
    MakeButton("First", nullptr, {540, 960}, &first);
    MakeButton("Second", nullptr, {560, 960}, &second); // later sibling, drawn over the first
    // The buttons span x 440 to 640 and 460 to 660, so 550 lies in both and only the order
    // decides.
    Tap({550, 960});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);

    engine::SceneObject& popup = e.Scenes().CreateObject("Popup");
    popup.AddComponent<engine::Canvas>().sortingOrder = 5;
    popup.AddComponent<engine::GraphicRaycaster>();
    MakeButton("Top", &popup, {10, 0}, &top); // centred at (550, 960) of the screen
    Tap({550, 960});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UiEventSystemTest, ClickButtonByNameFindsTheVisibleInteractableOne) {
    int hidden = 0, shown = 0;
    engine::SceneObject& closed = Panel("Closed");
    closed.AddComponent<engine::CanvasGroup>().SetVisible(false);
    MakeButton("Continue", &closed, {0, 0}, &hidden);
    engine::SceneObject& open = Panel("Open");
    MakeButton("Continue", &open, {0, -300}, &shown);
    // Both buttons have the same name; the one in the hidden group must be passed over, not found
    // first and refused.
    EXPECT_TRUE(Events().ClickButton("Continue"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(Events().ClickButton("Missing"));

    auto* button = Events().FindClickableButton("Continue");
    ASSERT_NE(button, nullptr);
    button->SetInteractable(false);
    // The other "Continue" is still hidden, so no usable button of that name is left.
    EXPECT_FALSE(Events().ClickButton("Continue"));
    button->GetSceneObject().SetActive(false);
    EXPECT_EQ(Events().FindClickableButton("Continue"), nullptr);
}

TEST_F(UiEventSystemTest, SubmitPressesAnInteractableButton) {
    int clicks = 0;
    auto& button = MakeButton("No", nullptr, {540, 300}, &clicks);
    EXPECT_TRUE(Events().Submit(button.GetSceneObject()));
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    // The returned value is left unchecked here; what matters is that the count stays at 1.
    Events().Submit(button.GetSceneObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Events().Submit(*canvas)); // nothing there handles it
}

TEST_F(UiEventSystemTest, AuthoredMessagesRunOnClick) {
    auto& button = MakeButton("Toggle", nullptr, {540, 300});
    auto& target = e.Scenes().CreateObject("Panel").AddComponent<PointerRecorder>();
    // The message goes to the target object by name, and the Listener added to that object below
    // receives it in OnMessage.
    button.onClickMessages.push_back({&target.GetSceneObject(), "MoveIn"});
    struct Listener : engine::Component {
        std::vector<std::string>* log;
        void OnMessage(std::string_view m) override { log->emplace_back(m); }
    };
    std::vector<std::string> log;
    target.GetSceneObject().AddComponent<Listener>().log = &log;
    // No frame is run before the log is read, so the message has to be delivered during the click
    // itself.
    Events().ClickButton("Toggle");
    EXPECT_EQ(log, std::vector<std::string>{"MoveIn"});
}

TEST_F(UiEventSystemTest, MaskedElementsAreOnlyHitInsideTheMask) {
    int clicks = 0;
    auto& view = Rect("Viewport", nullptr, {540, 960}, {400, 400});
    view.GetSceneObject().AddComponent<engine::RectMask>();
    MakeButton("Row", &view.GetSceneObject(), {0, 180}, &clicks); // y 1090 .. 1190, the mask ends at 1160
    // This tap shows that the row can be hit at all; without it the miss at 1175 would not prove
    // that the mask is the cause.
    Tap({540, 1120});                                             // inside the row and the mask
    EXPECT_EQ(clicks, 1);
    Tap({540, 1175}); // inside the row, outside the mask
    EXPECT_EQ(clicks, 1);
}

} // namespace
