// The level widgets, the loading feedback, the signal consumers and the small widgets, on a headless
// engine with the game's contexts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/EventSystems.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "flow/FlowTestSupport.h"
#include "game/common/timers/Timer.h"
#include "game/flow/levels/LevelService.h"
#include "../RecordingUiWatcher.h"
#include "game/ui/hud/CollectFlightView.h"
#include "game/ui/hud/CollectFlights.h"
#include "game/ui/hud/LevelLabel.h"
#include "game/ui/hud/LevelProgressView.h"
#include "game/ui/hud/LevelWidgetView.h"
#include "game/ui/hud/ZoneLabel.h"
#include "game/ui/hud/ZoneProgressBar.h"
#include "game/ui/loading/LoadingWindow.h"
#include "game/ui/loading/TransitionEffectView.h"
#include "game/ui/signals/ActivateOnSignal.h"
#include "game/ui/signals/InvokeOnSignal.h"
#include "game/ui/signals/Signal.h"
#include "game/ui/widgets/BlankControl.h"
#include "game/ui/widgets/ButtonTween.h"
#include "game/ui/widgets/ProjectNameLabel.h"
#include "game/ui/widgets/WorldUiOverEverything.h"
#include "game/ui/windows/WindowCompanions.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ui/widgets/OpenURLButton.h"
#include "game/ui/widgets/StopwatchIndicator.h"
#include "game/ui/windows/Window.h"

using namespace Velmora;

namespace {

// Shared by all suites here, which are aliases of it. It gives a canvas to hang widgets on, a
// Timer in the scene, and Frame, which carries a changed Meta component to the widgets that listen
// for it. The usual order in a test is to build the widget, Init it, replace a component, call
// Frame and read the widget.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        // Registered before anything is built: the icon template of the flight test names its
        // components as text and needs these types known.
        engine::RegisterUiTypes(engine::TypeRegistry::Global());
        canvas = &e.Scenes().CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        e.Scenes().CreateObject("Timer").AddComponent<Timer>();
    }

    // Creates the object under `parent`, or under the canvas when none is given, and adds the
    // RectTransform that UI components need.
    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = e.Scenes().CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        o.AddComponent<engine::RectTransform>();
        return o;
    }
    // The engine steps first, then the events reach their listeners, then the cleanup runs. A
    // component replaced before the call is therefore shown when it returns, while an animation
    // started by the event makes its first progress in the next Frame.
    void Frame() {
        f.host.Step();
        events.Execute();
        cleanup.Cleanup();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames (with the Meta events) for `seconds` of unscaled time.
    void FramesFor(double seconds) {
        // Unscaled time keeps running at a time scale of 0, so the loop ends even then. It stops
        // on the first frame at or past the end.
        const double end = e.GetTime().UnscaledTimeD() + seconds;
        while (e.GetTime().UnscaledTimeD() < end) Frame();
    }

    // Must stay the first member: the references and systems below are initialised from it in
    // order of declaration, and are destroyed before it.
    flowtest::FlowFixture f;
    engine::Engine& e = f.engine;
    Contexts& contexts = f.contexts;
    MetaEventSystems events{contexts};
    MetaCleanupSystems cleanup{contexts};
    engine::SceneObject* canvas = nullptr;
    uitest::RecordingUiWatcher ui{e};
};

using LevelWidgetsTest = HudFixture;

// The expected numbers come from zones of 3, 2 and 4 levels, with zone and level counted from 0.
// Within a zone the label shows level + offset: 1 + 1 = 2. Absolute adds the levels of the zones
// before: zone 1, level 1, offset 1 gives 3 + 1 + 1 = 5, and zone 2, level 0, offset 0 gives 3 + 2
// = 5.
TEST_F(LevelWidgetsTest, LevelLabelShowsTheNumberWithinTheZoneOrTheCompletedTotalPlusTheOffset) {
    auto zones = flowtest::MakeZones({3, 2, 4}, 0, false);
    LevelService levels(*zones, contexts, f.states, e.Scenes());
    struct Case {
        LevelLabel::Mode mode;
        int offset, zone, level;
        std::string shown;
    };
    for (const Case& c : {Case{LevelLabel::Mode::WithinZone, 1, 1, 1, "2"}, Case{LevelLabel::Mode::WithinZone, 0, 2, 3, "3"},
                          Case{LevelLabel::Mode::Absolute, 1, 1, 1, "5"}, Case{LevelLabel::Mode::Absolute, 0, 2, 0, "5"},
                          Case{LevelLabel::Mode::Absolute, 1, 0, 0, "1"}}) {
        engine::SceneObject& o = Object("Level");
        auto& text = o.AddComponent<engine::Text>();
        auto& label = o.AddComponent<LevelLabel>();
        label.mode = c.mode;
        label.offset = c.offset;
        // Init comes before the components are replaced, so the label has to pick the values up
        // from the events and not from what was there at the start.
        label.Init(contexts, levels);
        const ZoneConfig& zone = zones->zones[static_cast<std::size_t>(c.zone)];
        contexts.meta.ReplaceCurrentZone(c.zone, &zone);
        contexts.meta.ReplaceCurrentLevel(c.level, &zone.levels[static_cast<std::size_t>(c.level)]);
        Frame();
        EXPECT_EQ(text.text, c.shown) << "zone " << c.zone << " level " << c.level << " offset " << c.offset;
        // Removed at once, so that each case runs with a single label listening.
        e.Scenes().DestroyImmediate(o);
    }
}

// Walks one row of five markers from a zone with three levels to one with five, so markers have to
// be hidden first and brought back later.
TEST_F(LevelWidgetsTest, ZoneLabelAndTheRowOfMarkersFollowTheZoneAndTheLevel) {
    auto zones = flowtest::MakeZones({3, 5}, 0, false);
    engine::SceneObject& zoneObject = Object("Zone");
    // The text is on a child, not on the object that carries ZoneLabel.
    auto& zoneText = Object("Value", &zoneObject).AddComponent<engine::Text>();
    zoneObject.AddComponent<ZoneLabel>().Init(contexts);

    // Two separate materials, so comparing pointers tells which one a marker was given.
    auto active = std::make_shared<engine::Material>();
    auto inactive = std::make_shared<engine::Material>();
    engine::SceneObject& row = Object("Row");
    auto& bar = row.AddComponent<ZoneProgressBar>();
    std::vector<engine::Image*> indicators;
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& marker = Object("Marker" + std::to_string(i), &row);
        auto& widget = marker.AddComponent<LevelWidgetView>();
        widget.backgroundSprite = &marker.AddComponent<engine::Image>();
        widget.currentIndicator = &Object("Current", &marker).AddComponent<engine::Image>();
        widget.activeMaterial = active;
        widget.inactiveMaterial = inactive;
        indicators.push_back(widget.currentIndicator);
        bar.stageWidgets.push_back(&widget);
    }
    // The markers are all in `stageWidgets` by now; their order in it is the order of the levels.
    bar.Init(contexts);

    contexts.meta.ReplaceCurrentZone(0, &zones->zones[0]);
    contexts.meta.ReplaceCurrentLevel(1, &zones->zones[0].levels[1]);
    Frame();
    // The zone index counts from 0, the label from 1.
    EXPECT_EQ(zoneText.text, "1");
    using S = LevelWidgetView::State;
    // Level index 1 is current, so marker 0 is behind it and the rest are ahead. Markers 3 and 4
    // still get the state Next although the zone has no such levels; they are only inactive.
    const std::vector<S> expected{S::Previous, S::Current, S::Next, S::Next, S::Next};
    for (std::size_t i = 0; i < 5; ++i) {
        LevelWidgetView& w = *bar.stageWidgets[i];
        EXPECT_EQ(w.GetSceneObject().ActiveSelf(), i < 3) << "marker " << i << ": the zone has 3 levels";
        EXPECT_EQ(w.GetState(), expected[i]) << i;
        // Just the completed level gets the active material. The current one keeps the inactive
        // material and is told apart by its indicator.
        EXPECT_EQ(w.backgroundSprite->material, i == 0 ? active : inactive) << i;
        EXPECT_EQ(indicators[i]->Enabled(), i == 1) << i;
    }
    contexts.meta.ReplaceCurrentZone(1, &zones->zones[1]);
    // The last level of the five: four markers turn Previous and none is Next.
    contexts.meta.ReplaceCurrentLevel(4, &zones->zones[1].levels[4]);
    Frame();
    EXPECT_EQ(zoneText.text, "2");
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(bar.stageWidgets[i]->GetSceneObject().ActiveSelf()) << i;
        EXPECT_EQ(bar.stageWidgets[i]->GetState(), i < 4 ? S::Previous : S::Current) << i;
    }
}

TEST_F(LevelWidgetsTest, ProgressFillStartsEmptyAndFollowsTheLevelProgress) {
    engine::SceneObject& o = Object("Progress");
    auto& view = o.AddComponent<LevelProgressView>();
    view.fill = &o.AddComponent<engine::Image>();
    view.Init(contexts);
    // Read before any Frame: Init itself has to empty the bar.
    EXPECT_EQ(view.fill->fillAmount, 0.0f);
    // The last step goes from full back to empty, so the fill must follow downwards too. The
    // values are exact in binary, which allows the plain comparison below.
    for (float value : {0.25f, 1.0f, 0.0f}) {
        contexts.meta.ReplaceLevelProgress(value);
        Frame();
        EXPECT_EQ(view.fill->fillAmount, value);
    }
}

using LoadingTest = HudFixture;

TEST_F(LoadingTest, TheLoadingScreenShowsWhileALoadRunsAndStaysUpWhenItFails) {
    engine::SceneObject& o = Object("Loading");
    // Made visible first, so that the window being closed after Init is a real change.
    o.AddComponent<engine::CanvasGroup>().SetVisible(true);
    Window& window = o.AddComponent<Window>();
    // The Window is initialised before LoadingWindow, which closes it in its own Init.
    window.Init();
    o.AddComponent<LoadingWindow>().Init(contexts);
    EXPECT_FALSE(window.IsActive()) << "closed when injected";

    engine::AsyncOperation load;
    // The test keeps its handle to the operation; completing it later is what the window reacts
    // to.
    contexts.meta.ReplaceLevelLoading(load);
    Frame();
    EXPECT_TRUE(window.IsActive());
    Frames(3);
    EXPECT_TRUE(window.IsActive());
    load.Complete();
    Frame();
    EXPECT_FALSE(window.IsActive());

    engine::AsyncOperation failing;
    contexts.meta.ReplaceLevelLoading(failing);
    Frame();
    // A failed operation ends too, but not as completed. The test gives it two frames, one more
    // than the close after a success needed.
    failing.Fail(std::make_exception_ptr(std::runtime_error("no such scene")));
    Frames(2);
    EXPECT_TRUE(window.IsActive()) << "a failed load leaves the screen up";
}

TEST_F(LoadingTest, OnlyALoadLongerThanAMomentSaysSo) {
    // As the interface has it: the label under the loading window comes half a second after it opens.
    engine::SceneObject& o = Object("Loading");
    o.AddComponent<engine::CanvasGroup>();
    Window& window = o.AddComponent<Window>();
    window.Init();
    engine::SceneObject& label = Object("Label", &o);
    auto& shown = label.AddComponent<engine::CanvasGroup>();
    shown.SetVisible(false);
    // The delay that decides both halves of this test: a load has to keep the window open for half
    // a second before the label appears.
    label.AddComponent<ActivateGroupOnWindowOpenClose>().delayOpen = 0.5f;
    o.AddComponent<LoadingWindow>().Init(contexts);
    Frame();

    engine::AsyncOperation quick;
    contexts.meta.ReplaceLevelLoading(quick);
    // Ten frames are about 0.17 s, well short of the delay.
    Frames(10);
    quick.Complete();
    // Waits past the half second after the window has closed. This shows that the pending label
    // was cancelled, not merely that it had not come up yet.
    FramesFor(1.0);
    EXPECT_FALSE(shown.IsVisible()) << "a load of a few frames flashes no label";

    engine::AsyncOperation slow;
    contexts.meta.ReplaceLevelLoading(slow);
    // Longer than the 0.5 s delay, so the label has to be up while the load is still running.
    FramesFor(0.7);
    EXPECT_TRUE(window.IsActive());
    EXPECT_TRUE(shown.IsVisible());
    slow.Complete();
    Frames(2);
    EXPECT_FALSE(window.IsActive());
    EXPECT_FALSE(shown.IsVisible());
}

// Borrowed pointers to the components on one overlay object; the scene owns them.
struct Overlay {
    TransitionEffectView* view;
    engine::CanvasGroup* group;
    engine::Image* image;
};

// Builds a TransitionEffectView with its parts connected. `minimum` is the shortest time in
// seconds that the overlay stays up once shown.
Overlay MakeOverlay(HudFixture& fx, engine::SceneObject& o, float minimum) {
    auto& group = o.AddComponent<engine::CanvasGroup>();
    auto& image = o.AddComponent<engine::Image>();
    // Inactive while the view is added and filled in, so its start-up code runs at SetActive(true)
    // and finds the image and the group already set. Tests below repeat this order wherever a
    // component reads its fields as it starts.
    o.SetActive(false);
    auto& view = o.AddComponent<TransitionEffectView>();
    view.image = &image;
    view.globalCanvas = &group;
    view.globalRectTransform = o.GetComponent<engine::RectTransform>();
    view.minimumShowTime = minimum;
    o.SetActive(true);
    (void)fx;
    return {&view, &group, &image};
}

// Follows the overlay frame by frame at about 60 frames a second: a load of about 0.1 s, a
// sequence of 0.45 s and a minimum of 0.8 s. The load ends first, so the minimum time decides when
// the overlay closes.
TEST_F(LoadingTest, AFastLoadKeepsTheOverlayForTheMinimumTimeThenPlaysItBackwards) {
    engine::SceneObject& o = Object("Transition");
    Overlay overlay = MakeOverlay(*this, o, 0.8f);
    TransitionEffectView& view = *overlay.view;
    view.Init(contexts);
    EXPECT_TRUE(view.IsCloseScheduled()) << "the first FadeOut only schedules";
    EXPECT_EQ(overlay.group->alpha, 0.0f);
    EXPECT_NE(overlay.image->material, nullptr);
    EXPECT_EQ(overlay.image->material, view.GetMaterial()) << "a private copy drives the artwork";
    EXPECT_EQ(view.GetMaterial()->GetFloat(TransitionEffectView::TransitionProperty), 0.0f);
    // The artwork starts at eight times its size and shrinks to 1 as the sequence plays.
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 8.0f);

    engine::AsyncOperation load;
    contexts.meta.ReplaceLevelLoading(load);
    Frame();
    EXPECT_TRUE(view.IsPlaying());
    EXPECT_TRUE(overlay.group->blocksRaycasts) << "shown, it blocks touches";
    Frames(5);
    load.Complete(); // after about 0.1 s: faster than the minimum
    Frame();
    EXPECT_TRUE(view.IsPlaying()) << "kept until the minimum time";
    // The end of the load is remembered instead of acted on; the view closes later without another
    // event.
    EXPECT_TRUE(view.IsCloseScheduled());
    Frames(25); // about 0.53 s shown by now: the sequence (0.45 s) has completed
    EXPECT_FLOAT_EQ(view.GetMaterial()->GetFloat(TransitionEffectView::TransitionProperty), 1.0f);
    EXPECT_FLOAT_EQ(overlay.group->alpha, 1.0f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(view.IsPlaying());
    // That makes 50 frames since the load began, about 0.83 s: just past the minimum of 0.8 s,
    // which is reached at frame 48.
    Frames(18);
    EXPECT_FALSE(view.IsPlaying()) << "closed once the minimum time has passed";
    EXPECT_GE(view.ShowTimer(), 0.8f - 1e-4f);
    // About 0.67 s, enough to play the 0.45 s sequence back to its start.
    Frames(40);
    EXPECT_EQ(overlay.group->alpha, 0.0f) << "played back to the start";
    EXPECT_FLOAT_EQ(view.GetMaterial()->GetFloat(TransitionEffectView::TransitionProperty), 0.0f);
    EXPECT_FALSE(overlay.group->blocksRaycasts || overlay.group->interactable) << "rewound, touches pass";
}

// The opposite case: the minimum of 0.25 s is long over after 60 frames, about a second, so only
// the load keeps the overlay up.
TEST_F(LoadingTest, ASlowLoadClosesTheOverlayAsSoonAsItEnds) {
    engine::SceneObject& o = Object("Transition");
    Overlay overlay = MakeOverlay(*this, o, 0.25f);
    overlay.view->Init(contexts);
    engine::AsyncOperation load;
    contexts.meta.ReplaceLevelLoading(load);
    Frames(60);
    EXPECT_TRUE(overlay.view->IsPlaying());
    load.Complete();
    // A single frame is enough here, since there is no minimum time left to wait for.
    Frame();
    EXPECT_FALSE(overlay.view->IsPlaying());
    // Closing reverses the same sequence, so the overlay is still visible at this point and only
    // on its way out.
    EXPECT_TRUE(overlay.view->GetSequence()->IsBackwards());
}

// No contexts are injected and no frame is run: activating the object alone has to bring the
// sequence to its end.
TEST_F(LoadingTest, StartingShownCompletesTheSequenceAtOnce) {
    engine::SceneObject& o = Object("Transition");
    auto& group = o.AddComponent<engine::CanvasGroup>();
    o.SetActive(false);
    auto& view = o.AddComponent<TransitionEffectView>();
    view.globalCanvas = &group;
    view.image = &o.AddComponent<engine::Image>();
    // Set before the object is activated, because the view reads it as it starts.
    view.disableResetOnStart = true;
    o.SetActive(true);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_FLOAT_EQ(view.GetMaterial()->GetFloat(TransitionEffectView::TransitionProperty), 1.0f);
}

using SignalConsumersTest = HudFixture;

// Sends four signals through both consumers: one to activate, one to deactivate, one listed under
// both and one listed under neither. The steps build on each other, as the panel keeps its state
// from one to the next.
TEST_F(SignalConsumersTest, ActivateOnSignalSwitchesItsObjectAndInvokeOnSignalRunsItsBindings) {
    auto on = std::make_shared<Signal>(), off = std::make_shared<Signal>(), both = std::make_shared<Signal>(),
         other = std::make_shared<Signal>();
    engine::SceneObject& panel = Object("Panel");
    auto& activate = panel.AddComponent<ActivateOnSignal>();
    activate.activateSignals = {on, both};
    activate.deactivateSignals = {off, both};
    activate.Init(contexts);

    // Notes the messages it receives in order, so the test sees which bindings ran and which came
    // first.
    struct Recorder : engine::Behaviour {
        std::vector<std::string> heard;
        void OnMessage(std::string_view m) override { heard.emplace_back(m); }
    };
    engine::SceneObject& target = Object("Target");
    auto& recorder = target.AddComponent<Recorder>();
    engine::SceneObject& invoker = Object("Invoker");
    auto& invoke = invoker.AddComponent<InvokeOnSignal>();
    invoke.activateSignals = {on, both};
    invoke.deactivateSignals = {off, both};
    // A binding is a target object plus the name of the message sent to it; Recorder hears exactly
    // that name.
    invoke.OnActivateSignal = {engine::MessageBinding{&target, "Activated"}};
    invoke.OnDeactivateSignal = {engine::MessageBinding{&target, "Deactivated"}};
    invoke.Init(contexts);

    struct Step {
        std::shared_ptr<Signal> signal;
        bool active;
        std::vector<std::string> heard;
    };
    // Starts inactive so that the first step shows a change. ActivateOnSignal sits on the very
    // object it switches, so it must hear signals while that object is inactive.
    panel.SetActive(false);
    // `off` alone switches the panel but is expected to run no binding. `both` finds the panel
    // inactive and leaves it active, and runs the activate binding before the deactivate one.
    for (const Step& step : {Step{on, true, {"Activated"}}, Step{off, false, {}}, Step{other, false, {}},
                             Step{both, true, {"Activated", "Deactivated"}}}) {
        // Each step is compared with its own messages only.
        recorder.heard.clear();
        Signal::Emit(contexts, *step.signal);
        Frame();
        EXPECT_EQ(panel.ActiveSelf(), step.active);
        EXPECT_EQ(recorder.heard, step.heard);
    }
}

using SmallWidgetsTest = HudFixture;

// Format takes whole minutes and gives hours and minutes: 125 is 2 x 60 + 5, so "02:05". The cases
// sit on either side of the points where a digit is added, such as 9 and 10 or 599 and 600, and
// end with the last minute of a day.
TEST_F(SmallWidgetsTest, StopwatchTextPadsHoursAndMinutes) {
    struct Case {
        int minutes;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00"}, Case{1, "00:01"}, Case{9, "00:09"}, Case{10, "00:10"}, Case{60, "01:00"},
                          Case{125, "02:05"}, Case{599, "09:59"}, Case{600, "10:00"}, Case{601, "10:01"}, Case{1439, "23:59"}})
        EXPECT_EQ(StopwatchIndicator::Format(c.minutes), c.text) << c.minutes;
}

// The text shows the whole minutes plus one, and the first drop comes after the remainder of the
// division by 60. For 125 s that is 2 + 1 = 3, then 2 after 5 s, then 1 after another 60 s.
TEST_F(SmallWidgetsTest, StopwatchRoundsUpToTheNextMinuteAndCountsDownOnRealTime) {
    engine::SceneObject& o = Object("Stopwatch");
    auto& stopwatch = o.AddComponent<StopwatchIndicator>();
    stopwatch._timerText = &o.AddComponent<engine::Text>();
    stopwatch.SetTime(60);
    EXPECT_EQ(stopwatch._timerText->text, "00:02") << "60 s rounds up";
    Frames(2);
    EXPECT_EQ(stopwatch._timerText->text, "00:01") << "60 mod 60 is 0: the first minute goes at once";

    // Stops scaled time for the rest of the test: a countdown that used it would never move.
    e.GetTime().SetTimeScale(0);
    stopwatch.SetTime(125);
    EXPECT_EQ(stopwatch._timerText->text, "00:03");
    // Just short of the 5 s remainder; the 0.2 s that follow bring the total to 5.1 s and cross
    // it.
    f.host.RunFor(4.9);
    EXPECT_EQ(stopwatch._timerText->text, "00:03");
    f.host.RunFor(0.2);
    EXPECT_EQ(stopwatch._timerText->text, "00:02") << "after 125 mod 60 s, paused or not";
    f.host.RunFor(60.1);
    EXPECT_EQ(stopwatch._timerText->text, "00:01");
    o.SetActive(false);
    // More than a full minute, in which a running stopwatch would have dropped once more.
    f.host.RunFor(61);
    EXPECT_EQ(stopwatch._timerText->text, "00:01") << "disabled, it stops";
}

// The watcher in the fixture records the call, so the test can compare what was asked for.
TEST_F(SmallWidgetsTest, OpenUrlLogsAndRecordsTheAddress) {
    engine::SceneObject& o = Object("Privacy");
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    // The address is filled in while the object is inactive, before OpenURLButton starts.
    o.SetActive(false);
    o.AddComponent<OpenURLButton>()._url = "https://example.org/privacy";
    o.SetActive(true);
    button.Press();
    // Compares the whole list, so one press has to lead to exactly one call.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"OpenUrl https://example.org/privacy"}));
}

// Calls the pointer handlers directly, without a raycaster. Ten frames, about 0.17 s, have to be
// enough for the scale to reach its end in either direction.
TEST_F(SmallWidgetsTest, ButtonTweenShrinksOnPressAndGrowsBackOnRelease) {
    engine::SceneObject& o = Object("Button");
    auto& tween = o.AddComponent<ButtonTween>();
    engine::PointerEventData data;
    Frames(10);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.0f) << "nothing before a press";
    tween.OnPointerDown(data);
    Frames(10);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, ButtonTween::scale);
    tween.OnPointerUp(data);
    Frames(10);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.0f);
    // A second press after a full cycle: the scale has to go down again from 1, not stay where the
    // release left it.
    tween.OnPointerDown(data);
    Frames(10);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, ButtonTween::scale) << "the same tween, reused";
}

TEST_F(SmallWidgetsTest, ABlankControlIsHitButDrawsNothingAndTheProductNameIsShown) {
    // The fixture's canvas has no raycaster of its own, and the hit test below needs one.
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject& catcher = Object("TouchArea");
    auto& rect = *catcher.GetComponent<engine::RectTransform>();
    // Anchored to both corners with no extra size, the area fills the canvas, so the tested point
    // lies within it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& blank = catcher.AddComponent<BlankControl>();
    // Gives the layout time to size the area before it is hit.
    Frames(2);
    auto hits = e.GetModule<engine::UiEventSystem>().RaycastAll({200, 300});
    // Fatal, because the next line reads the first hit.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &blank);
    EXPECT_EQ(catcher.GetComponent<engine::Image>(), nullptr) << "nothing of it is drawn";

    engine::SceneObject& title = Object("ProductName");
    auto& text = title.AddComponent<engine::Text>();
    // The label writes its text as it starts, so it is added to an inactive object that already
    // has the Text.
    title.SetActive(false);
    title.AddComponent<ProjectNameLabel>();
    title.SetActive(true);
    EXPECT_EQ(text.text, e.Config().productName);
    // Needed beside the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(text.text.empty());
}

// Covers both ways to change the depth test: DrawImageOverEverything for the image on its own
// object, and the recursive one for the images below it. Texts and the shared default material
// have to keep LessEqual.
TEST_F(SmallWidgetsTest, WorldImagesDrawOverTheSceneWithPrivateCopiesAndTextsKeepTheirs) {
    engine::SceneObject& gauge = Object("Gauge");
    auto& image = gauge.AddComponent<engine::Image>();
    engine::SceneObject& plate = Object("Plate");
    // Kept inactive until its children exist, so the recursive component finds them when it
    // starts.
    plate.SetActive(false);
    auto& recursive = plate.AddComponent<WorldUiOverEverythingRecursively>();
    // Neither the default LessEqual nor the Always of the other component, so finding Less on a
    // child proves that this one set it.
    recursive.comparison = engine::CompareFunction::Less;
    engine::SceneObject& hidden = Object("Hidden", &plate);
    // Stays inactive for the whole test; its image has to be reached all the same.
    hidden.SetActive(false);
    auto& inner = hidden.AddComponent<engine::RawImage>();
    auto& label = Object("Label", &plate).AddComponent<engine::Text>();
    auto& own = gauge.AddComponent<DrawImageOverEverything>();
    Frames(2); // DrawImageOverEverything applies itself when it starts
    // The results are read without another frame, so the recursive component has to apply itself
    // on activation.
    plate.SetActive(true);

    EXPECT_EQ(own.comparison, engine::CompareFunction::Always);
    EXPECT_EQ(image.MaterialForRendering().depthTest, engine::CompareFunction::Always);
    EXPECT_TRUE(image.MaterialForRendering().IsCopy()) << "the shared UI material is never changed";
    EXPECT_EQ(engine::Graphic::DefaultMaterial()->depthTest, engine::CompareFunction::LessEqual);
    EXPECT_EQ(inner.MaterialForRendering().depthTest, engine::CompareFunction::Less) << "inactive children too";
    EXPECT_EQ(label.MaterialForRendering().depthTest, engine::CompareFunction::LessEqual) << "texts are not images";
}

using CollectFlightTest = HudFixture;

// A coin taken in the world flies from where it is drawn to its counter's icon: it starts at the
// pickup's screen point, is on its way halfway through, lands, and the counter punches as it lands
// (not before). A heap of coins sends several icons; a key flies to the slot it fills; a pickup behind
// the camera sends none and only punches.
TEST_F(CollectFlightTest, CollectedResourcesFlyFromWhereTheyWereTakenToTheirCounter) {
    engine::SceneObject& eye = e.Scenes().CreateObject("Camera");
    eye.AddComponent<engine::Camera>();
    // Above and behind the origin and turned towards it: the direction (0, -8, 10) leads from this
    // position to (0, 0, 0).
    eye.GetTransform().SetPosition({0, 8, -10});
    eye.GetTransform().SetRotation(engine::math::LookRotation(engine::Vector3(0, -8, 10)));
    // Builds a counter at a canvas position. Its icon is added first and so is child 0, which is
    // how the coin target is found further down.
    const auto counterAt = [&](const char* name, engine::Vector2 at) {
        engine::SceneObject& counter = Object(name);
        counter.GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        Object("Icon", &counter);
        return &counter;
    };
    engine::SceneObject* coins = counterAt("Coins", {100, 1800});
    engine::SceneObject* keys = counterAt("Keys", {100, 1600});
    std::vector<engine::SceneObject*> slots{&Object("Key1", keys), &Object("Key2", keys), &Object("Key3", keys)};
    // The slots are 60 apart, and the first stays at the counter's own position, so the nearest
    // slot tells which one a key is heading for.
    slots[1]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({60, 0});
    slots[2]->GetComponent<engine::RectTransform>()->SetAnchoredPosition({120, 0});

    CollectFlights flights;
    engine::SceneObject& host = Object("Flights");
    auto& view = host.AddComponent<CollectFlightView>();
    // One small template serves all three resources. Its component names are looked up among the
    // types registered by the fixture.
    view.coinIcon = view.gemIcon = view.keyIcon = std::make_shared<engine::Template>(nlohmann::json::parse(R"({
        "name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image"}]})"));
    view.coinCounter = view.gemCounter = coins;
    view.keyCounter = keys;
    view.coinTarget = view.gemTarget = &coins->GetTransform().GetChild(0)->GetSceneObject();
    view.keySlots = slots;
    view.Init(contexts, flights);
    // Positions on the canvas are compared with the camera's screen points, so both have to be in
    // pixels.
    const auto xy = [](const engine::SceneObject& o) {
        const engine::Vector3 p = o.GetTransform().Position();
        return engine::Vector2(p.x, p.y);
    };
    // Only active children count as flying.
    const auto icons = [&] {
        std::vector<engine::SceneObject*> out;
        for (int i = 0; i < host.GetTransform().ChildCount(); ++i)
            if (engine::SceneObject& icon = host.GetTransform().GetChild(i)->GetSceneObject(); icon.ActiveSelf()) out.push_back(&icon);
        return out;
    };

    engine::Camera& camera = *eye.GetComponent<engine::Camera>();
    const engine::Vector3 taken{1, 0, 2};
    // The expected start is computed by the same camera the view has to use.
    const engine::Vector3 drawn = camera.WorldToScreenPoint(taken);
    flights.Launch(ResourceType::Coin, taken, 3);
    // Checked without a frame in between: Launch itself has to create the icons.
    ASSERT_EQ(icons().size(), 3u) << "one icon per coin";
    const engine::Vector2 start = xy(*icons()[0]);
    EXPECT_NEAR(start.x, drawn.x, 1.0f);
    EXPECT_NEAR(start.y, drawn.y, 1.0f);
    const engine::Vector2 goal = xy(*view.coinTarget);
    // The times are fractions of the view's own flight time, so changing that setting does not
    // break the test.
    FramesFor(view.seconds * 0.6);
    ASSERT_FALSE(icons().empty());
    const engine::Vector2 halfway = xy(*icons()[0]);
    // After 60% of the flight less than 80% of the way may remain. The wide margin leaves room for
    // any easing of the motion.
    EXPECT_LT(glm::distance(halfway, goal), 0.8f * glm::distance(start, goal)) << "not on its way";
    EXPECT_EQ(coins->GetTransform().LocalScale(), engine::Vector3(1)) << "punched before anything landed";
    // Now at 110% of the flight time: the first icon has landed, and the punch it started is still
    // under way.
    FramesFor(view.seconds * 0.5);
    EXPECT_NE(coins->GetTransform().LocalScale(), engine::Vector3(1)) << "no punch as the first icon landed";
    // Long enough for the later icons to land too and for the counter to return to its normal
    // size.
    FramesFor(1.0);
    EXPECT_TRUE(icons().empty()) << "icons still flying";
    EXPECT_EQ(coins->GetTransform().LocalScale(), engine::Vector3(1));

    // The second key of the player's: it goes to the second slot.
    contexts.meta.ReplaceStoredResources({{ResourceType::Key, 1}});
    // One key stored and one from this round make two, and the one in flight is already counted,
    // so it belongs in the slot with index 1. Both amounts have to be in place before Launch.
    contexts.meta.ReplaceRoundResources({{ResourceType::Key, 1}});
    flights.Launch(ResourceType::Key, taken, 1);
    ASSERT_EQ(icons().size(), 1u);
    engine::SceneObject* key = icons()[0];
    // Almost landed but still active: at this point the key must be nearer to its own slot than to
    // either neighbour.
    FramesFor(view.seconds * 0.97);
    ASSERT_TRUE(key->ActiveSelf());
    EXPECT_LT(glm::distance(xy(*key), xy(*slots[1])), glm::distance(xy(*key), xy(*slots[0])));
    EXPECT_LT(glm::distance(xy(*key), xy(*slots[1])), glm::distance(xy(*key), xy(*slots[2])));
    FramesFor(1.0);

    // Behind the camera: nothing flies, the counter punches at once.
    flights.Launch(ResourceType::Coin, engine::Vector3(0, 8, -20), 1);
    // The camera stands at z = -10 and looks towards positive z, so a pickup at z = -20 has no
    // usable screen point to start from.
    EXPECT_TRUE(icons().empty());
    // The punch is an animation and needs a frame before the scale differs from 1.
    Frame();
    EXPECT_NE(coins->GetTransform().LocalScale(), engine::Vector3(1));
}

} // namespace
