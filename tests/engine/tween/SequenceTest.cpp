/*
 * Plays sequences of float tweens on a headless engine in frames of 0.1 s and checks what they
 * animate and when their callbacks fire. The tests build a timeline from FloatTo parts on the
 * fixture's `value`, step it with Frames, then compare `value` and sometimes `log`, where the Note
 * callbacks write their names. A part has to be handed to its sequence before it runs by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/log/Log.h"

using engine::Ease;

namespace {

class SequenceTest : public ::testing::Test, public tweentest::TweenFixture {
protected:
    std::vector<std::string> log;
    // The callback keeps its own copy of `what` but points at the fixture's log, so it may run
    // only while the test object lives.
    engine::Tween::Callback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

// Appending moves the end of the timeline; joining and inserting here do not: 0.4 + 0.3 = 0.7 s,
// with the joined 0.2 s part inside the first. The 0.25 s callback is added after the others yet
// fires second, because time decides and not the order of the calls.
TEST_F(SequenceTest, FiresItsCallbacksInTimelineOrder) {
    float other = 0;
    auto seq = tweens.CreateSequence();
    auto part = FloatTo(1, 0.4f);
    part->OnComplete(Note("part done"));
    seq->AppendCallback(Note("start"))
        .Append(part)                                                                        // 0 .. 0.4
        .Join(tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 2, 0.2f)) // 0 .. 0.2
        .AppendCallback(Note("after part"))                                                  // 0.4
        .AppendInterval(0.3f)                                                                // 0.4 .. 0.7
        .AppendCallback(Note("after interval"))                                              // 0.7
        .InsertCallback(0.25f, Note("inserted"))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(seq->Duration(), 0.7f);

    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inserted"}));
    EXPECT_FLOAT_EQ(other, 2);
    EXPECT_GT(value, 0.5f);
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "inserted", "part done", "after part", "after interval",
                                             "complete"}));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(part->IsActive()); // parts go with their sequence
}

TEST_F(SequenceTest, PartsTakeTheirStartValueWhenReached) {
    auto seq = tweens.CreateSequence();
    // Both parts are created while `value` is 0. Had the second taken its start then, it would run
    // from 0 to 0; instead it starts from the 10 that the first one left.
    seq->Append(FloatTo(10, 0.5f)).Append(FloatTo(0, 0.5f)->SetDelay(0.2f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq->Duration(), 1.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10); // the second part is still in its delay
    Frames(4);
    EXPECT_NEAR(value, 4, 1e-3); // 0.3 s into 10 -> 0 over 0.5 s
}

TEST_F(SequenceTest, RestartAndBackwardsReplayThePartsFromTheirCapturedStarts) {
    value = 1;
    auto seq = tweens.CreateSequence();
    seq->Append(FloatTo(2, 0.5f)->SetRelative()).AppendCallback(Note("middle")).Append(FloatTo(0, 0.5f));
    seq->SetAutoKill(false).OnRewind(Note("rewound"));
    Frames(11);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});

    seq->PlayBackwards();
    Frames(3);
    EXPECT_NEAR(value, 1.8f, 1e-3); // 0.7 s: 0.2 s into 3 -> 0
    Frames(8);
    EXPECT_FLOAT_EQ(value, 1);
    // Going back crosses the middle callback once more before the start is reached, hence a second
    // entry and then the rewind.
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle", "rewound"}));

    seq->Restart();
    Frames(5);
    EXPECT_NEAR(value, 3, 1e-3); // the relative part goes to 1 + 2 again, not further
}

TEST_F(SequenceTest, LoopsAndYoyo) {
    auto seq = tweens.CreateSequence();
    seq->Append(FloatTo(1, 0.5f)).Append(FloatTo(3, 0.5f)).SetLoops(2, engine::LoopType::Yoyo);
    Frames(7);
    EXPECT_NEAR(value, 1.8f, 1e-3);
    Frames(6); // 1.3 s: the second loop plays backwards, at 0.7 s
    EXPECT_NEAR(value, 1.8f, 1e-3);
    Frames(8);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(seq->IsActive());

    value = 0;
    auto restart = tweens.CreateSequence();
    restart->Append(FloatTo(1, 0.5f)).SetLoops(3);
    Frames(7); // 0.7 s: second loop, restarted from 0
    EXPECT_NEAR(value, 0.4f, 1e-3);
}

TEST_F(SequenceTest, CompleteJumpsThroughEveryPart) {
    auto seq = tweens.CreateSequence();
    seq->AppendCallback(Note("a")).Append(FloatTo(5, 1)).AppendCallback(Note("b")).OnComplete(Note("done"));
    // No frame has run, so the callbacks on the way to the end must fire inside this call, in
    // timeline order, before the sequence's own.
    seq->Complete();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
}

TEST_F(SequenceTest, APartThatAlreadyRunsIsRefused) {
    // Made before Append so that the refusal's error reaches it.
    engine::ScopedLogCapture capture;
    auto running = FloatTo(1, 1);
    Frames(1);
    auto seq = tweens.CreateSequence();
    seq->Append(running);
    EXPECT_EQ(seq->PartCount(), 0u);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "already started"));
}

TEST_F(SequenceTest, PausedSequenceWaits) {
    auto seq = tweens.CreateSequence();
    seq->Append(FloatTo(1, 1)).SetAutoKill(false);
    seq->Pause();
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0);
    seq->Restart();
    Frames(5);
    EXPECT_NEAR(value, 0.5f, 1e-3);
}

} // namespace
