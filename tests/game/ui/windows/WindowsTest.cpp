// Windows, window groups, the dialog stack and the back key, on a headless engine.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/EventSystems.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "../RecordingUiWatcher.h"
#include "game/ui/modal/ModalConfig.h"
#include "game/ui/modal/ModalService.h"
#include "game/ui/modal/ModalWindow.h"
#include "game/ui/signals/Signal.h"
#include "game/ui/signals/SignalWindow.h"
#include "game/ui/windows/GameStateWindow.h"
#include "game/ui/windows/HardwareButton.h"
#include "game/ui/windows/MainMenuHardwareButton.h"
#include "game/ui/windows/ModalHardwareButton.h"
#include "game/ui/windows/SingleWindowGroup.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/CanvasGroupAnimation.h"
#include "game/ui/windows/WindowCompanions.h"

using namespace Velmora;

namespace {

// Runs windows, window groups, dialogs, the back key and the components that follow a window on a
// headless engine stepping 1/60 s at a time. One fixture, used under several names, builds the
// objects under a single canvas, and its Frame steps the engine, runs the event systems and then
// the cleanup. Config registers the UI types and names the data directory before the host is
// constructed from it. Tests open, close or press things directly or queue the back key, then read
// the window states, the canvas groups and the calls noted by the UI watcher.
engine::EngineConfig Config() {
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    return config;
}

// Counts the updates that reach it, which shows whether a window passes them on.
class Updates : public IUpdateable {
public:
    int calls = 0;
    void UpdateCallback() override { ++calls; }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvas = &e.Scenes().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        // This switch is static and so shared by all tests in the process. Setting it here keeps a
        // test that stopped while it was off from disabling the back key for the next one.
        HardwareButton::IsActive = true;
    }

    // A null parent means the canvas. The anchors at opposite corners with no extra size stretch
    // the object over its whole parent, so tests need no layout numbers.
    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return o;
    }
    // The group's visibility is set before Init, because that is where the window's starting state
    // comes from. A window made open has announced nothing, so listeners added afterwards start
    // from a clean count.
    Window& MakeWindow(const std::string& name, engine::SceneObject* parent = nullptr, bool open = false) {
        engine::SceneObject& o = Object(name, parent);
        o.AddComponent<engine::CanvasGroup>().SetVisible(open);
        Window& window = o.AddComponent<Window>();
        window.Init();
        return window;
    }
    // Buttons fill their parent and so overlap their siblings. That does not matter here, since
    // tests press them directly or through the back key and not by position.
    engine::Button& MakeButton(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& o = Object(name, &parent);
        o.AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }
    engine::Text& MakeText(const std::string& name, engine::SceneObject& parent) {
        return Object(name, &parent).AddComponent<engine::Text>();
    }

    // The dialog as the interface scene has it: background, panel with header, text, buttons, close.
    ModalWindow& MakeDialog(int buttons = 3) {
        engine::SceneObject& root = Object("ModalWindow", nullptr);
        // The root stays inactive while the parts are made and wired up, and this function does
        // not turn it on again.
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        engine::Button& background = MakeButton("Background", root);
        engine::SceneObject& panel = Object("Panel", &root);
        engine::Text& header = MakeText("Header", panel);
        engine::Text& bottom = MakeText("TextBottom", panel);
        engine::SceneObject& row = Object("Buttons", &panel);
        for (int i = 1; i <= buttons; ++i) {
            engine::Button& button = MakeButton("ModalButton" + std::to_string(i), row);
            // Lets the back key answer a dialog through one of its buttons; the quit question
            // below depends on it.
            button.GetSceneObject().AddComponent<ModalHardwareButton>();
            MakeText("Label", button.GetSceneObject());
        }
        engine::SceneObject& close = Object("CloseButton", &panel);
        // The dialog refers to its close button by the canvas group, not by the button component.
        auto& closeGroup = close.AddComponent<engine::CanvasGroup>();
        close.AddComponent<engine::Image>();
        close.AddComponent<engine::Button>();
        close.AddComponent<ModalHardwareButton>();
        ModalWindow& dialog = root.AddComponent<ModalWindow>();
        dialog.headerText = &header;
        dialog.textBottom = &bottom;
        dialog.buttonsPanel = &row;
        dialog.closeButton = &closeGroup;
        dialog.bgButton = &background;
        // The config and the test share these two sprites, so a button's background can be checked
        // by comparing pointers.
        config->buttonBlue = blue;
        config->buttonGreen = green;
        // The dialog gets a bare pointer; the fixture's shared pointer is what keeps the config
        // alive.
        dialog.Init(contexts, config.get());
        // The service is given the canvas rather than the dialog, so the dialog has to stand under
        // it by now. Tests call MakeDialog before they show anything.
        modals.SetRoot(*canvas);
        return dialog;
    }

    // The order matters: the event systems must see what the step and the test have changed before
    // the cleanup removes entities that last one tick, such as emitted signals.
    void Frame() {
        host.Step();
        events.Execute();
        cleanup.Cleanup();
    }
    // The key is queued before the step so that this same frame reads it.
    void Back() {
        e.GetInput().QueueKey(engine::Key::Back);
        Frame();
    }

    // Before the host: the engine's objects leave their listener entities when it shuts down.
    Contexts contexts;
    // At 60 steps a second, running for 0.1 s is six frames, which the timing checks of the fades
    // and delays rely on.
    engine::HeadlessHost host{Config(), 1.0 / 60};
    engine::Engine& e = host.GetEngine();
    engine::SceneObject* canvas = nullptr;
    MetaEventSystems events{contexts};
    MetaCleanupSystems cleanup{contexts};
    ModalService modals;
    std::shared_ptr<ModalConfig> config = std::make_shared<ModalConfig>();
    std::shared_ptr<engine::Sprite> blue = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> green = std::make_shared<engine::Sprite>();
    // Comes after the engine reference it is built from.
    uitest::RecordingUiWatcher ui{e};
};

using WindowTest = UiFixture;

// The two calls are not symmetrical: Close does nothing on a closed window, while Open announces
// itself again on an open one.
TEST_F(WindowTest, OpenAlwaysAnnouncesCloseOnlyWhenOpenAndBothAreRecorded) {
    Window& window = MakeWindow("Shop");
    int opened = 0, closed = 0;
    window.Opened().Add([&](Window*) { ++opened; });
    window.Closed().Add([&](Window*) { ++closed; });

    window.Close();
    EXPECT_EQ(closed, 0) << "closing a closed window invokes nothing";
    window.Open();
    window.Open();
    EXPECT_EQ(opened, 2) << "opening an open window announces it again";
    auto* group = window.GetSceneObject().GetComponent<engine::CanvasGroup>();
    EXPECT_TRUE(window.IsActive());
    // A closed window may not take touches, so these two flags have to change together with the
    // opacity.
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    window.Close();
    window.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
    EXPECT_EQ(group->alpha, 0.0f);
    // Three lines for five calls: the first Close and the last one found the window closed and
    // left no trace.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"Window Shop opened", "Window Shop opened", "Window Shop closed"}));
}

TEST_F(WindowTest, OpeningOneWindowOfAGroupClosesTheOthersEachAnnouncingIt) {
    engine::SceneObject& holder = Object("Screens", nullptr);
    // A and B both start open, a state the group itself would not allow, so that one opening has
    // two windows to close.
    Window& a = MakeWindow("A", &holder, true);
    Window& b = MakeWindow("B", &holder, true);
    Window& c = MakeWindow("C", &holder, false);
    holder.AddComponent<SingleWindowGroup>();
    std::vector<std::string> closed;
    for (Window* w : {&a, &b, &c}) w->Closed().Add([&closed](Window* x) { closed.push_back(x->GetSceneObject().Name()); });

    c.Open();
    // The windows close in the order they stand under the holder. C is absent from the list
    // because the window being opened is not closed first.
    EXPECT_EQ(closed, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(a.IsActive() || b.IsActive());
}

// Updates are passed down by hand, from the parent to the child to the subscriber, without a host
// frame, so the counts come from these calls alone.
TEST_F(WindowTest, NestedWindowsUpdateOnlyWhileTheirParentIsOpen) {
    Window& parent = MakeWindow("Parent", nullptr, true);
    Window& child = MakeWindow("Child", &parent.GetSceneObject(), true);
    Updates updates;
    child.Subscribe(updates);
    parent.UpdateCallback();
    EXPECT_EQ(updates.calls, 1);
    parent.Close();
    parent.UpdateCallback();
    EXPECT_EQ(updates.calls, 1) << "a closed parent feeds nothing";
    // The parent is opened again before the child closes, which leaves the child as the only thing
    // that can stop the update.
    parent.Open();
    child.Close();
    parent.UpdateCallback();
    EXPECT_EQ(updates.calls, 1) << "a closed child feeds nothing";
}

TEST_F(WindowTest, WindowWithoutAGroupIsReportedAndStillWorks) {
    // The object gets no canvas group here, yet it has one by the end, so the window must supply
    // what it lacks.
    engine::SceneObject& o = Object("Broken", nullptr);
    Window& window = o.AddComponent<Window>();
    window.Init();
    window.Open();
    EXPECT_TRUE(window.IsActive());
    EXPECT_NE(o.GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(WindowTest, GameStateWindowFollowsItsState) {
    // A state other than the follower's own is current before it starts, and the window begins
    // open, so the first frame has something to correct.
    contexts.meta.ReplaceGameState(GameState::Gameplay, GameState::None);
    Window& window = MakeWindow("Hud", nullptr, true);
    auto& follower = window.GetSceneObject().AddComponent<GameStateWindow>();
    follower.state = GameState::MainMenu;
    follower.Init(contexts);
    Frame(); // starts: another state is current, so it closes
    EXPECT_FALSE(window.IsActive());
    struct Step {
        GameState state;
        bool open;
    };
    // MainMenu comes twice, with another state between, to show that the window opens again after
    // the follower has closed it.
    for (Step step : {Step{GameState::MainMenu, true}, Step{GameState::Preparation, false}, Step{GameState::MainMenu, true},
                      Step{GameState::GameOver, false}}) {
        contexts.meta.ReplaceGameState(step.state, GameState::None);
        Frame();
        EXPECT_EQ(window.IsActive(), step.open) << static_cast<int>(step.state);
    }
}

TEST_F(WindowTest, SignalInBothListsOnlyOpensAndIsSeenOnce) {
    Window& window = MakeWindow("Settings");
    auto open = std::make_shared<Signal>();
    auto close = std::make_shared<Signal>();
    auto& listener = window.GetSceneObject().AddComponent<SignalWindow>();
    listener.openSignals = {open};
    // The opening signal stands in the closing list too. If both lists were obeyed, the window
    // would open and shut again in the same frame.
    listener.closeSignals = {open, close};
    listener.Init(contexts);
    Signal::Emit(contexts, *open);
    Frame();
    EXPECT_TRUE(window.IsActive());
    Signal::Emit(contexts, *close);
    Frame();
    EXPECT_FALSE(window.IsActive());
    // The window is opened by hand, without a signal. A close signal left over from the frame
    // before would shut it again in the next one.
    window.Open();
    Frame();
    EXPECT_TRUE(window.IsActive()) << "the close signal was cleaned up with its tick";
}

using ModalTest = UiFixture;

// Makes a fresh set of parameters with buttons labelled B0, B1 and so on; a count of 0 gives a
// dialog without buttons. A ButtonSetUp made from a label alone closes the dialog when pressed.
std::shared_ptr<ModalWindowParams> Dialog(const std::string& header, int buttons) {
    auto params = std::make_shared<ModalWindowParams>();
    params->SetHeader(header);
    std::vector<ButtonSetUp> setups;
    for (int i = 0; i < buttons; ++i) setups.emplace_back("B" + std::to_string(i));
    params->SetButtons(setups);
    return params;
}

// There is one dialog object for the whole stack. Showing B writes over A's texts, so after the
// close A has to be filled in again from the parameters the service kept.
TEST_F(ModalTest, ClosingTheTopDialogShowsTheOneItCovered) {
    ModalWindow& dialog = MakeDialog();
    EXPECT_FALSE(dialog.IsOpen()) << "the dialog starts hidden";
    modals.ShowModal(Dialog("A", 1));
    modals.ShowModal(Dialog("B", 1));
    EXPECT_EQ(dialog.headerText->text, "B");
    EXPECT_EQ(modals.StackSize(), 2u);
    modals.CloseLastModal();
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.headerText->text, "A");
    modals.CloseLastModal();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(modals.StackSize(), 0u);
}

TEST_F(ModalTest, ButtonBackgroundsAreBlueExceptTheLastOfSeveral) {
    ModalWindow& dialog = MakeDialog(3);
    auto custom = std::make_shared<engine::Sprite>();
    struct Case {
        int buttons;
        std::vector<engine::Sprite*> expected;
    };
    // A lone button is blue although it is also the last. With two or more, the last turns green
    // and those before it stay blue.
    for (const Case& c : {Case{1, {blue.get()}}, Case{2, {blue.get(), green.get()}},
                          Case{3, {blue.get(), blue.get(), green.get()}}}) {
        modals.ShowModal(Dialog("Colours", c.buttons));
        // Goes over all three button objects, not just those in use, because the dialog reuses
        // them and has to switch off the ones a shorter dialog leaves over.
        for (int i = 0; i < 3; ++i) {
            const auto& instance = dialog.Buttons()[static_cast<std::size_t>(i)];
            EXPECT_EQ(instance.object->ActiveSelf(), i < c.buttons) << c.buttons << " buttons, #" << i;
            if (i < c.buttons) {
                EXPECT_EQ(instance.background->sprite.get(), c.expected[static_cast<std::size_t>(i)])
                    << c.buttons << " buttons, #" << i;
            }
        }
        // Empties the stack so that the next case does not open on top of this one.
        modals.CloseAllModals();
    }
    auto params = Dialog("Custom", 2);
    // Button 1 of 2 is the last and would be green, so this shows that a sprite of its own takes
    // precedence over the colour rule.
    params->Buttons[1].CustomSprite = custom;
    modals.ShowModal(params);
    EXPECT_EQ(dialog.Buttons()[1].background->sprite, custom);
}

// The pause flag is read without running a frame in between, so both setting and clearing it
// happen within the call. Closing by the background must clear it just as a button would.
TEST_F(ModalTest, APausingDialogUnpausesWhenClosedByItsBackground) {
    ModalWindow& dialog = MakeDialog();
    auto params = Dialog("Pause", 1);
    params->SetPause(true);
    modals.ShowModal(params);
    EXPECT_TRUE(contexts.meta.isPaused());
    dialog.bgButton->Press();
    EXPECT_FALSE(contexts.meta.isPaused());
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ModalTest, ButtonClicksRunTheirActionCloseAndRecordTheChoice) {
    ModalWindow& dialog = MakeDialog();
    int ran = 0;
    auto params = Dialog("QUIT?", 0);
    // The watcher's lines use this code and not the header text, so "QUIT?" does not appear in
    // them.
    params->HeaderCode = "QUIT_QUESTION";
    ButtonSetUp stay("NO");
    // The code, again not the label, is what the record gives as the choice made.
    stay.Code = "NO";
    // The last argument is false, so this button runs its action without closing the dialog.
    ButtonSetUp count("COUNT", [&] { ++ran; }, {}, false);
    params->SetButtons({stay, count});
    modals.ShowModal(params);
    dialog.Buttons()[1].button->Press();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(dialog.IsOpen()) << "a button that does not close leaves the dialog up";
    dialog.Buttons()[0].button->Press();
    EXPECT_FALSE(dialog.IsOpen());
    // The press of COUNT adds no line of its own: a choice is recorded when it closes the dialog.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"Modal QUIT_QUESTION opened", "Modal QUIT_QUESTION closed NO"}));
}

using BackKeyTest = UiFixture;

TEST_F(BackKeyTest, AtTheMainMenuTheKeyAsksBeforeQuittingAndInTheQuestionItAnswersNo) {
    MakeDialog();
    Window& menu = MakeWindow("MainMenu", nullptr, true);
    auto& back = menu.GetSceneObject().AddComponent<MainMenuHardwareButton>();
    back.Init(modals, nullptr);
    // One frame lets the menu's button component start before the first key arrives.
    Frame();

    Back();
    ASSERT_NE(modals.Top(), nullptr);
    EXPECT_EQ(modals.Top()->Header, "QUIT?");
    EXPECT_EQ(modals.Top()->ContentBottom, "DO YOU WANT TO QUIT GAME?");
    // The question neither pauses the game nor offers a close button, so it has to be answered by
    // one of its own two buttons.
    EXPECT_FALSE(modals.Top()->Pause || modals.Top()->CloseEnable);
    EXPECT_EQ(modals.StackSize(), 1u);

    Back(); // the dialog's back button is "NO": it outranks the menu below
    EXPECT_EQ(modals.StackSize(), 0u);
    EXPECT_FALSE(modals.Dialog()->IsOpen());
    EXPECT_FALSE(e.QuitRequested());

    // With the stack empty again, the key reaches the menu and brings up a new question. Button 0
    // is "NO" and button 1 is "YES".
    Back();
    modals.Dialog()->Buttons()[1].button->Press(); // "YES"
    EXPECT_TRUE(e.QuitRequested());
}

TEST_F(BackKeyTest, TheKeyGoesToTheHighestVisibleBehaviourAndSkipsHiddenWindows) {
    Window& game = MakeWindow("GameOver", nullptr, true);
    Window& shop = MakeWindow("Shop", nullptr, false);
    int continued = 0, closedShop = 0;
    engine::Button& cont = MakeButton("ContinueButton", game.GetSceneObject());
    cont.onClick.AddListener([&] { ++continued; });
    cont.GetSceneObject().AddComponent<HardwareButton>().priority = 5;
    engine::Button& back = MakeButton("ShopCloseButton", shop.GetSceneObject());
    back.onClick.AddListener([&] { ++closedShop; });
    // Priority 10 is above the 5 of the button on the screen below, yet it counts only while the
    // shop is open.
    back.GetSceneObject().AddComponent<HardwareButton>().priority = 10;
    Frame();

    Back();
    EXPECT_EQ(continued, 1) << "the shop's button is hidden with its window";
    EXPECT_EQ(closedShop, 0);
    shop.Open();
    Back();
    EXPECT_EQ(closedShop, 1) << "the open shop outranks the screen under it";
    EXPECT_EQ(continued, 1);
    HardwareButton::IsActive = false;
    Back();
    EXPECT_EQ(closedShop + continued, 2) << "switched off, the key does nothing";
    // No new key is queued for this frame. A press kept from the time the switch was off would
    // show here as a third click.
    HardwareButton::IsActive = true;
    Frame();
    EXPECT_EQ(closedShop + continued, 2) << "a press is routed once";
}

} // namespace

// ---- the companions that follow a window's opening and closing ----

using WindowCompanionTest = UiFixture;

TEST_F(WindowCompanionTest, FadesRunOnUnscaledTimeAndAReopenedWindowEndsShownWhereverTheFadeOutWas) {
    Window& window = MakeWindow("Settings");
    auto& animate = window.GetSceneObject().AddComponent<AnimateWindowOpenClose>();
    auto in = std::make_shared<CanvasGroupFadeAnimation>();
    // The fade-in is the shorter of the two, so a fade-out that is still running would outlive it
    // and have the last word on the opacity.
    in->duration = 0.2f;
    auto out = std::make_shared<CanvasGroupFadeAnimation>();
    out->duration = 0.6f; // outlasts a fade-in started half way through it
    out->isIn = false;
    animate.animationOpen = in;
    animate.animationClose = out;
    host.Step(); // wakes and listens
    auto* group = window.GetSceneObject().GetComponent<engine::CanvasGroup>();
    // At a time scale of 0 an animation on scaled time would never move, so any progress below
    // proves that the fades use unscaled time.
    e.GetTime().SetTimeScale(0); // a screen opened from the pause screen

    window.Open();
    EXPECT_EQ(group->alpha, 0.0f) << "the fade starts from nothing";
    EXPECT_TRUE(group->interactable && group->blocksRaycasts) << "the window takes touches at once";
    // Half of the 0.2 s fade. The wide bounds of 0.2 and 0.8 leave room for an easing curve
    // instead of a straight line.
    host.RunFor(0.1);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    host.RunFor(0.2);
    EXPECT_EQ(group->alpha, 1.0f);

    window.Close();
    EXPECT_EQ(group->alpha, 1.0f) << "the closing window fades from full";
    EXPECT_FALSE(group->interactable || group->blocksRaycasts) << "a closing window takes no touches";
    // This is 0.1 s into a fade of 0.6 s, so 0.5 s of it is left when the window opens again.
    host.RunFor(0.1);
    EXPECT_GT(group->alpha, 0.0f);
    window.Open(); // on its way out
    // Runs past the end of both: the fade-in needs 0.2 s and the rest of the fade-out 0.5 s. Had
    // the fade-out gone on, the opacity would end at 0.
    host.RunFor(0.7);
    EXPECT_EQ(group->alpha, 1.0f) << "the fade-out was stopped, not left fighting the fade-in";
    EXPECT_TRUE(window.IsActive());
}

TEST_F(WindowCompanionTest, TheBounceIsPreparedOnTheShownWindowAndReplaysEachOpening) {
    Window& window = MakeWindow("Shop");
    auto& animate = window.GetSceneObject().AddComponent<AnimateWindowOpenClose>();
    auto bounce = std::make_shared<CanvasGroupBouncyAnimation>();
    bounce->fadeDuration = 0.1f;
    bounce->bounceDuration = 0.4f;
    bounce->bounceSize = 0.5f;
    animate.animationOpen = bounce;
    host.Step();
    auto* group = window.GetSceneObject().GetComponent<engine::CanvasGroup>();
    engine::Transform& transform = window.GetSceneObject().GetTransform();
    // Waking the companion does not prepare the group; that waits for the first opening. A group
    // prepared while closed would have its opacity of 0 stored as the one to return to.
    EXPECT_FALSE(bounce->IsInitialized(*group));
    bounce->Animate(*group);
    EXPECT_EQ(group->alpha, 0.0f) << "a group never prepared is left alone";

    // The second round shows that the animation starts over, and that the opacity and scale it
    // returns to are still those of the shown window after a close in between.
    for (int opening = 0; opening < 2; ++opening) {
        window.Open();
        // One frame is about a sixth of the 0.1 s fade, so the opacity has left 0 but is still
        // well below half.
        host.Step();
        EXPECT_GT(group->alpha, 0.0f) << "opening " << opening << " fades in from nothing";
        EXPECT_LT(group->alpha, 0.5f);
        EXPECT_GT(std::abs(transform.LocalScale().x - 1.0f), 0.05f) << "and bounces";
        // Longer than both the 0.4 s bounce and the 0.1 s fade, so what follows is the resting
        // state.
        host.RunFor(0.6);
        EXPECT_NEAR(transform.LocalScale().x, 1.0f, 1e-4f) << "and settles at the authored scale";
        EXPECT_EQ(group->alpha, 1.0f) << "at the opacity of the shown window, not the closed one's 0";
        window.Close();
        EXPECT_EQ(group->alpha, 0.0f) << "without a close animation the window snaps shut";
    }
}

TEST_F(WindowCompanionTest, ADelayedGroupComesAfterItsRealSecondsAlsoWhilePausedAndNotIfClosedFirst) {
    Window& window = MakeWindow("WinScreen");
    engine::SceneObject& earned = Object("Earned", &window.GetSceneObject());
    // This group belongs to a part inside the window and is separate from the window's own, so it
    // can stay hidden after the window shows.
    auto& group = earned.AddComponent<engine::CanvasGroup>();
    group.SetVisible(false);
    auto& later = earned.AddComponent<ActivateGroupOnWindowOpenClose>();
    later.delayOpen = 0.3f;
    host.Step();
    e.GetTime().SetTimeScale(0);

    window.Open();
    // The two waits fall on either side of the 0.3 s delay: 0.2 s is too early and 0.4 s is past
    // it. The time scale is 0, so the delay has to count real seconds.
    host.RunFor(0.2);
    EXPECT_EQ(group.alpha, 0.0f);
    host.RunFor(0.2);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);
    window.Close();
    // The hiding is checked after one frame, not straight after the call to Close.
    host.Step();
    EXPECT_EQ(group.alpha, 0.0f) << "no close delay: hidden with the window";
    EXPECT_FALSE(group.interactable || group.blocksRaycasts);

    window.Open();
    host.RunFor(0.1);
    window.Close(); // before the part came
    // This makes 0.6 s since the opening, well past the 0.3 s at which the part would have come
    // had the close not cancelled it.
    host.RunFor(0.5);
    EXPECT_EQ(group.alpha, 0.0f) << "the pending show was replaced by the close";
}

TEST_F(WindowCompanionTest, AnimatorsParticlesAndTweensFollowTheWindowOnlyWhileTheCompanionIsEnabled) {
    Window& window = MakeWindow("MainMenu");
    engine::SceneObject& title = Object("Title", &window.GetSceneObject());
    auto& animator = title.AddComponent<engine::Animator>();
    // The animator is off, the particles are stopped and both tweens are paused before the window
    // opens, so whatever runs afterwards was started by a companion.
    animator.SetEnabled(false);
    auto& runs = title.AddComponent<EnableAnimationInWindow>();
    auto& particle = title.AddComponent<engine::ParticleSystem>();
    particle.Stop();
    title.AddComponent<ParticleOnWindowOpen>();
    auto& tweened = title.AddComponent<TweenAnimateWindow>();
    // The companion finds its tweens by these ids, which must match the ones set on the tweens
    // below.
    tweened.OnOpenTweenId = "MenuOpened";
    tweened.OnClosedTweenId = "MenuClosed";
    float opened = 0, closed = 0;
    auto& tweens = engine::TweenEngine::Of(e);
    auto openTween = tweens.To<float>([&] { return opened; }, [&](float v) { opened = v; }, 1.0f, 0.1f);
    // Without auto-kill a tween stays with the engine after it finishes and can be found by its id
    // again.
    openTween->SetId("MenuOpened").SetAutoKill(false);
    openTween->Pause();
    auto closeTween = tweens.To<float>([&] { return closed; }, [&](float v) { closed = v; }, 1.0f, 0.1f);
    closeTween->SetId("MenuClosed").SetAutoKill(false);
    closeTween->Pause();
    host.Step();

    window.Open();
    EXPECT_TRUE(animator.Enabled());
    EXPECT_TRUE(particle.IsPlaying());
    // Twice the tween's length, so an opening tween that was started has finished, while the
    // closing one still stands at 0.
    host.RunFor(0.2);
    EXPECT_EQ(opened, 1.0f);
    EXPECT_EQ(closed, 0.0f) << "the closing tweens wait for the close";
    window.Close();
    // The animator is switched off within the call to Close, before any frame runs.
    EXPECT_FALSE(animator.Enabled());
    host.RunFor(0.2);
    EXPECT_EQ(closed, 1.0f);

    // Only the animator's companion is disabled here; the ones for particles and tweens stay on.
    runs.SetEnabled(false);
    window.Open();
    EXPECT_FALSE(animator.Enabled()) << "a disabled companion no longer listens";
}
