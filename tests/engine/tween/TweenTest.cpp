/*
 * Checks single tweens through their life: delay, start, looping, pausing, playing backwards,
 * restarting, completing and killing, plus tweens on transforms and the easing curves. Most tests
 * animate the fixture's `value` linearly in steps of 0.1 s, so after n frames a one-second 0 -> 1
 * tween stands at n / 10. A tween is killed on completion unless SetAutoKill(false) is given,
 * which the tests that replay one after its end rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::UpdateType;

namespace {

class TweenTest : public ::testing::Test, public tweentest::TweenFixture {};

TEST_F(TweenTest, AdvancesLinearlyCompletesAndIsKilled) {
    int completes = 0;
    auto t = FloatTo(10, 1);
    t->OnComplete([&] { ++completes; });
    Frames(5);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(t->IsPlaying());
    // Eleven frames in all for a 1 s tween: the one to spare keeps the end from hanging on how the
    // 0.1 s steps round, and shows the value stopping at 10.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeScaleIsZeroAndScaledOneWaits) {
    float scaled = 0, unscaled = 0;
    tweens.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1)->SetEase(Ease::Linear);
    tweens.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Unscaled);
    host.GetEngine().GetTime().SetTimeScale(0);
    Frames(5);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    host.GetEngine().GetTime().SetTimeScale(1);
    // The scaled tween counts just these two frames, 2 * 0.1 = 0.2, while the unscaled one has now
    // run for seven.
    Frames(2);
    EXPECT_NEAR(scaled, 0.2f, 1e-4);
    EXPECT_NEAR(unscaled, 0.7f, 1e-4);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    int starts = 0;
    auto t = FloatTo(10, 1);
    t->SetDelay(0.3f).OnStart([&] { ++starts; });
    Frames(2);
    value = 4; // moved by someone else during the delay
    // The third frame uses up the delay exactly: OnStart fires and 4 is taken as the start, with
    // no progress yet. Five frames on, 4 + 6 * 0.5 = 7; a start taken at creation would give 5.
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 4);
    Frames(5);
    EXPECT_NEAR(value, 7, 1e-4);
}

TEST_F(TweenTest, RelativeAndFromValues) {
    value = 2;
    FloatTo(3, 1)->SetRelative();
    Frames(11);
    EXPECT_FLOAT_EQ(value, 5);

    value = 2;
    auto from = FloatTo(8, 1);
    from->From(); // applies 8 at once and plays back to 2
    EXPECT_FLOAT_EQ(value, 8);
    Frames(5);
    EXPECT_NEAR(value, 5, 1e-4);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 2);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Read in step with the `steps` table, so it may hold at most as many values as that has
    // entries.
    std::vector<float> expected; // value of a 0 -> 1 tween over 1 s at the sample times below
};

TEST_F(TweenTest, LoopTypes) {
    // Frames between samples: the samples fall at 0.5, 1.2, 1.5, 2.3, 2.5 and 3.5 s.
    const int steps[] = {5, 7, 3, 8, 2, 10};
    // At 1.2 s, 0.2 s into the second loop, restart gives 0.2, yoyo 1 - 0.2 = 0.8 and incremental
    // 1 + 0.2 = 1.2. Two yoyo loops are over at 2 s, so the samples from 2.3 s on stay at the
    // start value.
    const LoopCase cases[] = {
        {"restart", 3, LoopType::Restart, {0.5f, 0.2f, 0.5f, 0.3f, 0.5f, 1.0f}},
        {"yoyo", 3, LoopType::Yoyo, {0.5f, 0.8f, 0.5f, 0.3f, 0.5f, 1.0f}},
        {"yoyo with an even count ends at the start",
         2,
         LoopType::Yoyo,
         {0.5f, 0.8f, 0.5f, 0.0f, 0.0f, 0.0f}},
        {"incremental", 3, LoopType::Incremental, {0.5f, 1.2f, 1.5f, 2.3f, 2.5f, 3.0f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's tween has ended by now, as the check at the foot of the loop
        // demands; a live one would also write to `value`.
        value = 0;
        auto t = FloatTo(1, 1);
        t->SetLoops(c.loops, c.type);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frames(steps[i]);
            EXPECT_NEAR(value, c.expected[i], 1e-4) << "sample " << i;
        }
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, InfiniteIncrementalLoopKeepsAdding) {
    int steps = 0;
    auto t = FloatTo(2, 0.5f);
    t->SetLoops(-1, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    // One frame past the loop boundary at 10 s, so the step count does not depend on which side of
    // it rounding lands.
    Frames(101); // 10.1 s: 20 loops of +2 and a fifth of the next
    EXPECT_NEAR(value, 40.4f, 1e-3);
    EXPECT_EQ(steps, 20);
    t->Complete(); // endless: nothing to complete
    EXPECT_TRUE(t->IsPlaying());
    Frames(5);
    EXPECT_NEAR(value, 42.4f, 1e-3);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheStartAndRewinds) {
    int rewinds = 0, plays = 0;
    value = 3;
    auto t = FloatTo(9, 1);
    t->SetAutoKill(false).OnRewind([&] { ++rewinds; }).OnPlay([&] { ++plays; });
    Frames(11);
    ASSERT_FLOAT_EQ(value, 9);
    ASSERT_TRUE(t->IsActive());
    t->PlayBackwards();
    // The eleventh frame did not carry the position past 1 s: going back 0.5 s from there gives 3
    // + 6 * 0.5 = 6, where a start from 1.1 s would give 6.6.
    Frames(5);
    EXPECT_NEAR(value, 6, 1e-4);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(rewinds, 1);
    EXPECT_EQ(plays, 2); // at the start, and when set playing backwards
    EXPECT_FALSE(t->IsPlaying());
    t->PlayForward();
    Frames(10);
    EXPECT_FLOAT_EQ(value, 9);
}

TEST_F(TweenTest, PausedAtCreationThenRestartedRewoundAndCompleted) {
    std::vector<std::string> events;
    auto t = FloatTo(1, 1);
    t->SetAutoKill(false)
        .SetDelay(0.2f)
        .OnPlay([&] { events.push_back("play"); })
        .OnRewind([&] { events.push_back("rewind"); })
        .OnComplete([&] { events.push_back("complete"); });
    // Comes before the first frame, so neither the delay nor the start happens and OnPlay stays
    // silent until the restart.
    t->Pause();
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t->HasStarted());

    t->Restart(); // waits its delay again, then plays
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-4);

    t->Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(t->IsActive()); // auto-kill is off

    t->Restart(false); // from the start at once, no delay
    EXPECT_FLOAT_EQ(value, 0);
    Frames(3);
    EXPECT_NEAR(value, 0.3f, 1e-4);

    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t->IsPlaying());
    // A restart announces itself as a play, not as a rewind, though the value jumps back to the
    // start. The first play belongs to the first restart, since the tween was paused until then.
    EXPECT_EQ(events, (std::vector<std::string>{"play", "complete", "play", "rewind"}));
}

TEST_F(TweenTest, PauseAndPlayKeepThePosition) {
    int pauses = 0, plays = 0;
    auto t = FloatTo(1, 1);
    t->OnPause([&] { ++pauses; }).OnPlay([&] { ++plays; });
    Frames(3);
    t->Pause();
    Frames(5);
    EXPECT_NEAR(value, 0.3f, 1e-4);
    t->Play();
    Frames(2);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(plays, 2);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completes = 0, kills = 0;
    auto a = FloatTo(1, 1);
    a->OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(3);
    a->Kill();
    Frames(3);
    EXPECT_NEAR(value, 0.3f, 1e-4);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    // The pointer outlives the kill, so calls on the dead tween must do nothing: no second OnKill
    // and no completion.
    a->Kill(); // again: nothing
    a->Restart();
    a->Complete();
    EXPECT_EQ(kills, 1);

    auto b = FloatTo(5, 1);
    b->OnComplete([&] { ++completes; });
    Frames(1);
    b->Kill(true);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completes, 1);
}

// Three ways to end after the object is gone: `a` is met by the next frames, `b` is completed and
// `c` is killed with completion. None of them may fire OnComplete or OnKill.
TEST_F(TweenTest, TweenOfADestroyedObjectEndsSafely) {
    engine::Engine& e = host.GetEngine();
    engine::SceneObject& moved = e.Scenes().CreateObject("Moved");
    engine::SceneObject& completed = e.Scenes().CreateObject("Completed");
    engine::SceneObject& killed = e.Scenes().CreateObject("Killed");
    int callbacks = 0;
    auto a = engine::tweens::LocalMove(moved.GetTransform(), {5, 0, 0}, 1);
    auto b = engine::tweens::Scale(completed.GetTransform(), 2.0f, 1);
    auto c = engine::tweens::LocalRotateEuler(killed.GetTransform(), {0, 90, 0}, 1);
    for (auto* t : {static_cast<engine::Tween*>(a.get()), static_cast<engine::Tween*>(b.get()),
                    static_cast<engine::Tween*>(c.get())})
        t->OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Frames(2);
    EXPECT_TRUE(tweens.IsTweening(moved));

    e.Scenes().DestroyImmediate(moved);
    e.Scenes().DestroyImmediate(completed);
    e.Scenes().DestroyImmediate(killed);
    b->Complete();
    c->Kill(true);
    Frames(2);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TargetAndIdOperations) {
    engine::Engine& e = host.GetEngine();
    engine::SceneObject& box = e.Scenes().CreateObject("Box");
    engine::tweens::LocalMove(box.GetTransform(), {0, 1, 0}, 1)->SetRelative().SetEase(Ease::Linear);
    engine::tweens::Scale(box.GetTransform(), 3.0f, 1);
    Frames(2);
    EXPECT_EQ(tweens.Kill(box), 2);
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, 0.2f, 1e-2);

    auto a = FloatTo(1, 1);
    a->SetId("panel").SetAutoKill(false);
    Frames(10);
    EXPECT_EQ(tweens.RestartById("panel"), 1);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(tweens.RestartById("nothing"), 0);
    EXPECT_EQ(tweens.CompleteById("panel"), 1);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, EulerRotationTakesTheShortWayUnlessAskedOtherwise) {
    engine::Engine& e = host.GetEngine();
    engine::Transform& t = e.Scenes().CreateObject("Spinner").GetTransform();
    t.SetLocalEulerAngles({0, 350, 0});
    engine::tweens::LocalRotateEuler(t, {0, 10, 0}, 1)->SetEase(Ease::Linear);
    Frames(5);
    EXPECT_LT(engine::math::Angle(t.LocalRotation(), engine::math::Identity()),
              0.1f); // through 0, not back through 180

    engine::Transform& z = e.Scenes().CreateObject("Ring").GetTransform();
    // A short-way turn by 360 degrees would be no turn at all, so FastBeyond360 takes the angle as
    // given. After 15 frames one and a half loops add up to 540 degrees, the same as 180.
    engine::tweens::LocalRotateEuler(z, {0, 0, 360}, 1, engine::RotateMode::FastBeyond360)
        ->SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Frames(15);
    EXPECT_LT(engine::math::Angle(z.LocalRotation(), engine::math::Euler(0, 0, 180)), 0.1f);
}

TEST(EasingTest, EveryEaseRunsFromZeroToOne) {
    // Relies on the enum's order: an ease placed between Linear and Custom is covered without a
    // change here, and Custom itself is left out.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Custom); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(engine::Easing::Evaluate(static_cast<Ease>(e), 0), 0);
        EXPECT_FLOAT_EQ(engine::Easing::Evaluate(static_cast<Ease>(e), 1), 1);
    }
    // OutQuint is 1 - 0.5^5 = 0.96875 and InExpo 2^(10 * 0.5 - 10) = 0.03125. At 0 that InExpo
    // formula gives 2^-10, so the exact 0 demanded above does not come from it alone.
    struct Point {
        Ease ease;
        float t, expected;
    } points[] = {
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InQuad, 0.5f, 0.25f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(engine::Easing::Evaluate(p.ease, p.t), p.expected, 1e-5);
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f)
        peak = std::max(peak, engine::Easing::Evaluate(Ease::OutElastic, t));
    EXPECT_GT(peak, 1.05f); // overshoots before settling
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Built without FloatTo, which would set Linear. Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    auto t = tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, 1, 1);
    Frames(5);
    EXPECT_NEAR(value, 0.75f, 1e-4);
}

} // namespace
