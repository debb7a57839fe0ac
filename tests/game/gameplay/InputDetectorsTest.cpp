// The touch detectors over a headless host: pointer events queued frame by frame (swipes) or handed
// to the handlers as the UI event system would (joystick, drag). Screen distances are pixels at a
// chosen density; the thresholds are inches.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "../flow/FlowTestSupport.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Matchers.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/gameplay/input/DirectionInputDetector.h"
#include "game/gameplay/input/DragInputDetector.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/input/SwipeDetector.h"
#include "game/gameplay/input/SwipeDetectorContinuous.h"

namespace {

using namespace Velmora;
using engine::Vector2;

// `frames` positions from `from` to `to`, both included, evenly spaced.
std::vector<Vector2> Line(Vector2 from, Vector2 to, int frames) {
    std::vector<Vector2> path;
    for (int i = 0; i < frames; ++i)
        path.push_back(from + (to - from) * (frames == 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(frames - 1)));
    return path;
}

std::vector<bool> g_touchStates;

class InputDetectorsTest : public ::testing::Test, protected flowtest::FlowFixture {
protected:
    InputDetectorsTest() {
        config.swipe.time = 0.25f;
        config.swipe.minDistance = 0.2f;
        config.swipe.maxDistance = 0.8f;
        config.joystic.size = 0.5f;
        config.joystic.dragSize = 0.6f;
        g_touchStates.clear();
        SwipeDetectorContinuous::onInputStateChanged = [](bool touching) { g_touchStates.push_back(touching); };
    }
    ~InputDetectorsTest() override { SwipeDetectorContinuous::onInputStateChanged = nullptr; }

    void SetDpi(float dpi) { engine.GetInput().SetScreen(Vector2(1080, 1920), dpi); }

    template <typename Detector> Detector& Make() {
        engine::SceneObject& object = engine.Scenes().CreateObject("Detector");
        _objects.push_back(&object);
        auto& detector = object.AddComponent<Detector>();
        if constexpr (std::is_same_v<Detector, DragInputDetector>)
            detector.Init(contexts);
        else
            detector.Init(contexts, config);
        host.Step(); // started: the swipe detectors read the density now
        return detector;
    }
    void DestroyDetectors() {
        for (engine::SceneObject* object : _objects) engine.Scenes().DestroyImmediate(*object);
        _objects.clear();
    }

    struct Swipes {
        int count = 0;
        Vector2 last{0};
    };
    // Down at the first position, a move to each next one a frame apart, up at the last one a frame
    // later. Each swipe is taken away as it appears, so repeated swipes of one press are counted.
    Swipes Stroke(const std::vector<Vector2>& path, const std::function<void(int frame)>& beforeFrame = nullptr) {
        Swipes swipes;
        auto take = [&] {
            if (!contexts.input.hasSwipe()) return;
            ++swipes.count;
            swipes.last = contexts.input.swipe()->direction;
            contexts.input.RemoveSwipe();
        };
        for (std::size_t i = 0; i <= path.size(); ++i) {
            if (beforeFrame) beforeFrame(static_cast<int>(i));
            const engine::PointerPhase phase = i == 0 ? engine::PointerPhase::Down
                                               : i == path.size() ? engine::PointerPhase::Up
                                                                  : engine::PointerPhase::Move;
            engine::Vector2 at = path[std::min(i, path.size() - 1)];
            engine.GetInput().QueuePointer(phase, at);
            host.Step();
            take();
        }
        return swipes;
    }

    InputConfig config;

private:
    std::vector<engine::SceneObject*> _objects;
};

TEST_F(InputDetectorsTest, TheContinuousDetectorMeasuresTheLastWindowOfTheStrokeAtRelease) {
    // At 100 dpi the stroke counts beyond 20 px and is at full strength from 80 px.
    struct Case {
        const char* name;
        float dpi;
        float maxDistance;
        std::vector<Vector2> path;
        int swipes;
        Vector2 direction;
        float tolerance;
    } cases[] = {
        {"a press without moving", 100, 0.8f, Line({500, 500}, {500, 500}, 6), 0, {0, 0}, 0},
        {"a quick long stroke is full strength", 100, 0.8f, Line({500, 500}, {500, 600}, 5), 1, {0, 1}, 1e-4f},
        {"half way between the bounds", 100, 0.8f, Line({500, 500}, {450, 500}, 5), 1, {-0.5f, 0}, 1e-4f},
        // 180 px in 1.5 s: only the last quarter second, about 32 px, is measured.
        {"a slow stroke counts by its last window", 100, 0.8f, Line({500, 500}, {500, 680}, 91), 1, {0, 0.19f}, 0.03f},
        // 90 px in 1.5 s: about 16 px in the last window, too short although the whole is long.
        {"a slower stroke is too short in its window", 100, 0.8f, Line({500, 500}, {500, 590}, 91), 0, {0, 0}, 0},
        {"equal bounds give a swipe of no length", 100, 0.2f, Line({500, 500}, {500, 600}, 5), 1, {0, 0}, 1e-6f},
        // 36 px at a floored 72 dpi: (36 - 14.4) / 43.2; the raw 50 dpi would give 0.87.
        {"a density below 72 counts as 72", 50, 0.8f, Line({500, 500}, {536, 500}, 4), 1, {0.5f, 0}, 1e-3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDpi(c.dpi);
        config.swipe.maxDistance = c.maxDistance;
        auto& detector = Make<SwipeDetectorContinuous>();
        g_touchStates.clear();
        const Swipes swipes = Stroke(c.path);
        EXPECT_EQ(swipes.count, c.swipes);
        if (c.swipes > 0) {
            EXPECT_NEAR(swipes.last.x, c.direction.x, c.tolerance);
            EXPECT_NEAR(swipes.last.y, c.direction.y, c.tolerance);
        }
        // The release always clears the window and reports the touch as over.
        EXPECT_FALSE(detector.IsTouching());
        EXPECT_TRUE(detector.Buffer().empty());
        ASSERT_FALSE(g_touchStates.empty());
        EXPECT_TRUE(g_touchStates.front());
        EXPECT_FALSE(g_touchStates.back());
        DestroyDetectors();
    }
}

TEST_F(InputDetectorsTest, TheContinuousDetectorDropsAtMostOneOldSamplePerFrame) {
    SetDpi(100);
    auto& detector = Make<SwipeDetectorContinuous>();
    // Ten frames up 10 px each, then two frames that each jump the game clock by a sixth of a
    // second: every sample is then older than the window, but each frame drops only the oldest.
    const std::vector<Vector2> path = {{500, 500}, {500, 510}, {500, 520}, {500, 530}, {500, 540}, {500, 550},
                                       {500, 560}, {500, 570}, {500, 580}, {500, 590}, {500, 600}, {500, 610},
                                       {500, 620}};
    std::vector<float> fronts;
    std::vector<std::size_t> sizes;
    const Swipes swipes = Stroke(path, [&](int frame) {
        if (frame >= 1) {
            fronts.push_back(detector.Buffer().front().position.y);
            sizes.push_back(detector.Buffer().size());
        }
        engine.GetTime().SetTimeScale(frame == 11 || frame == 12 ? 10.0f : 1.0f);
    });
    // Before frame 12 (the first jump was frame 11): one sample dropped, one added.
    EXPECT_EQ(fronts[11], 510);
    EXPECT_EQ(sizes[11], 11u);
    // Before the release (after the second jump): again only one.
    EXPECT_EQ(fronts[12], 520);
    EXPECT_EQ(sizes[12], 11u);
    ASSERT_EQ(swipes.count, 1);
    EXPECT_NEAR(swipes.last.y, 1.0f, 1e-4f) << "measured from 520 to 620: 100 px";
}

TEST_F(InputDetectorsTest, TheVelocityDetectorWantsTheDistanceWithinTheWindowOfThePress) {
    struct Case {
        const char* name;
        float dpi;
        std::vector<Vector2> path;
        int swipes;
        float speed; // pixels per second along +y
    } cases[] = {
        // 40 px two frames after the press: the first position beyond 20 px.
        {"a quick stroke", 100, {{500, 500}, {500, 520}, {500, 540}, {500, 560}}, 1, 40 * 30.0f},
        {"one press gives at most one swipe", 100, Line({500, 500}, {500, 900}, 21), 1, 20 * 60.0f},
        {"beyond 20 px only after the window", 100, Line({500, 500}, {500, 530}, 31), 0, 0},
        // Floored to 72 dpi the bound is 14.4 px: 12 and 14 px are short, 30 px three frames in counts.
        {"a density below 72 counts as 72", 50, {{500, 500}, {500, 512}, {500, 514}, {500, 530}}, 1, 30 * 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDpi(c.dpi);
        Make<SwipeDetector>();
        const Swipes swipes = Stroke(c.path);
        EXPECT_EQ(swipes.count, c.swipes);
        if (c.swipes > 0) {
            EXPECT_NEAR(swipes.last.x, 0, 1e-3f);
            EXPECT_NEAR(swipes.last.y, c.speed, c.speed * 1e-3f);
        }
        DestroyDetectors();
    }
}

TEST_F(InputDetectorsTest, WhilePausedOnlyTheVelocityDetectorIsSilent) {
    SetDpi(100);
    contexts.meta.isPaused(true);
    struct Case {
        const char* name;
        std::function<void()> make;
        int swipes;
    } cases[] = {
        {"SwipeDetector", [this] { Make<SwipeDetector>(); }, 0},
        {"SwipeDetectorContinuous", [this] { Make<SwipeDetectorContinuous>(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_EQ(Stroke(Line({500, 500}, {500, 700}, 5)).count, c.swipes);
        DestroyDetectors();
    }
}

TEST_F(InputDetectorsTest, TheJoystickDragsItsCentreAndMeasuresStrengthBeforeTheDrag) {
    // Centre at (500, 500) where the finger went down; drags to each position in turn.
    struct Case {
        const char* name;
        float dpi, size, dragSize;
        std::vector<Vector2> drags;
        Vector2 value;
        Vector2 centre;
    } cases[] = {
        {"within the stick", 100, 0.5f, 0.6f, {{525, 500}}, {0.5f, 0}, {500, 500}},
        {"a diagonal at full deflection", 100, 0.5f, 0.6f, {{530, 540}}, {0.6f, 0.8f}, {500, 500}},
        {"the finger on the centre", 100, 0.5f, 0.6f, {{540, 500}, {500, 500}}, {0, 0}, {500, 500}},
        {"far away the centre follows dragSize behind", 100, 0.5f, 0.6f, {{600, 500}}, {1, 0}, {540, 500}},
        {"reversing responds at once", 100, 0.5f, 0.6f, {{600, 500}, {520, 500}}, {-0.4f, 0}, {540, 500}},
        // 70 px against a full 80 px: 0.875 from the distance before the centre moved (not 60 / 80).
        {"strength from before the drag", 100, 0.8f, 0.6f, {{570, 500}}, {0.875f, 0}, {510, 500}},
        // The raw 50 dpi: full deflection at 25 px (a floored 72 dpi would give 20 / 36).
        {"the raw density below 72", 50, 0.5f, 0.6f, {{520, 500}}, {0.8f, 0}, {500, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDpi(c.dpi);
        config.joystic.size = c.size;
        config.joystic.dragSize = c.dragSize;
        auto& joystick = Make<DirectionInputDetector>();
        engine::PointerEventData event;
        event.position = Vector2(500, 500);
        joystick.OnPointerDown(event);
        ASSERT_TRUE(contexts.input.hasDirectionInput());
        EXPECT_EQ(contexts.input.directionInput()->value, Vector2(0));
        for (Vector2 at : c.drags) {
            event.position = at;
            joystick.OnDrag(event);
        }
        const Vector2 value = contexts.input.directionInput()->value;
        EXPECT_NEAR(value.x, c.value.x, 1e-5f);
        EXPECT_NEAR(value.y, c.value.y, 1e-5f);
        EXPECT_NEAR(joystick.ReferencePosition().x, c.centre.x, 1e-3f);
        EXPECT_NEAR(joystick.ReferencePosition().y, c.centre.y, 1e-3f);
        // Up ends the deflection, and drags without a new press are ignored.
        joystick.OnPointerUp(event);
        EXPECT_FALSE(contexts.input.hasDirectionInput());
        joystick.OnDrag(event);
        EXPECT_FALSE(contexts.input.hasDirectionInput());
        DestroyDetectors();
    }
}

TEST_F(InputDetectorsTest, TheJoystickWorksWhilePaused) {
    SetDpi(100);
    contexts.meta.isPaused(true);
    auto& joystick = Make<DirectionInputDetector>();
    engine::PointerEventData event;
    event.position = Vector2(500, 500);
    joystick.OnPointerDown(event);
    event.position = Vector2(500, 525);
    joystick.OnDrag(event);
    ASSERT_TRUE(contexts.input.hasDirectionInput());
    EXPECT_NEAR(contexts.input.directionInput()->value.y, 0.5f, 1e-5f);
}

TEST_F(InputDetectorsTest, EachDragNotificationIsOneEntityInInches) {
    struct Case {
        float dpi;
        Vector2 inches;
    } cases[] = {{144, {0.25f, -0.125f}}, {50, {0.5f, -0.25f}}}; // below 72 counts as 72
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        SetDpi(c.dpi);
        auto& drag = Make<DragInputDetector>();
        engine::PointerEventData event;
        event.delta = Vector2(36, -18);
        drag.OnDrag(event);
        drag.OnDrag(event);
        auto group = contexts.input.GetGroup(InputMatcher::DragInput());
        EXPECT_EQ(group.Count(), 2);
        for (InputEntity* e : group) {
            EXPECT_NEAR(e->dragInput()->value.x, c.inches.x, 1e-6f);
            EXPECT_NEAR(e->dragInput()->value.y, c.inches.y, 1e-6f);
        }
        std::vector<InputEntity*> all;
        for (InputEntity* e : group) all.push_back(e);
        for (InputEntity* e : all) e->Destroy();
        DestroyDetectors();
    }
}

} // namespace
