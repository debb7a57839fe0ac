/*
 * Drives VLM_ASSERT through its possible outcomes: held, failed into an installed handler, failed
 * into the default one, and abandoned. Handler and reaction outlive a single check, so each test
 * installs its own and puts the old one back, by scope or by hand. Most tests use a throwing
 * handler, which lets a failure be caught and read in the same process.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

namespace {

// Global because the handler is a plain function and cannot capture; each test that reads it sets
// it to zero first.
int g_calls = 0;
void CountingHandlerThatThrows(const engine::AssertFailure& failure) {
    ++g_calls;
    // Throwing leaves the failed check, so the code after it does not run.
    engine::ThrowingAssertHandler(failure);
}

TEST(AssertTest, AHeldConditionNeitherFormatsNorCallsTheHandler) {
    engine::ScopedAssertHandler handler(&CountingHandlerThatThrows);
    g_calls = 0;
    int formatted = 0;
    auto count = [&] { return ++formatted; };
    // The argument has a side effect on purpose: were it evaluated for a held condition, formatted
    // would become 1.
    VLM_ASSERT(1 + 1 == 2, "never {}", count());
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(formatted, 0);
}

TEST(AssertTest, AFailureReachesTheInstalledHandlerWithConditionMessageAndPlace) {
    engine::ScopedAssertHandler handler;
    try {
        const char* name = "ObjectPool";
        VLM_ASSERT(name == nullptr, "{} needs a {}", name, "root");
        FAIL() << "the assertion did not fail";
    } catch (const engine::AssertionError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("AssertTest.cpp:"), std::string::npos) << what;
        EXPECT_NE(what.find("name == nullptr"), std::string::npos) << what;
        EXPECT_NE(what.find("ObjectPool needs a root"), std::string::npos) << what;
    }
}

TEST(AssertTest, TheScopedHandlerRestoresThePreviousOne) {
    engine::ScopedAssertHandler outer(&CountingHandlerThatThrows);
    // Reset after the outer handler is in place; the count of 1 below shows that the end of inner
    // brought it back.
    g_calls = 0;
    { engine::ScopedAssertHandler inner; }
    EXPECT_THROW(VLM_ASSERT(false, "x"), engine::AssertionError);
    EXPECT_EQ(g_calls, 1);
}

TEST(AssertDeathTest, TheDefaultHandlerLogsWritesTheStackAndAborts) {
    // Threadsafe style runs the test binary again for the child instead of going on from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(VLM_ASSERT(2 < 1, "ordering broken at {}", 7),
                 "Assertion failed: 2 < 1: ordering broken at 7(.|\n)*Stack:");
}

} // namespace

namespace {

// Release builds: the failing callback is abandoned and the game goes on; a place that fails every
// frame is one report, not one a frame, and nothing after the failed check runs.
TEST(AssertTest, AbandoningReportsEachPlaceOnceAndEndsOnlyTheFailingCallback) {
    // The reaction is engine-wide, so it is put back before the checks below, where a failed
    // ASSERT would return early.
    const auto previous = engine::SetProgrammerErrorReaction(engine::ProgrammerErrorReaction::Abandon);
    engine::ScopedLogCapture capture;
    int ranPast = 0;
    auto failEveryFrame = [&] {
        VLM_ASSERT(ranPast < 0, "broken every frame");
        ++ranPast;
    };
    for (int frame = 0; frame < 3; ++frame) EXPECT_NO_THROW(engine::RunGuarded("Update", failEveryFrame));
    EXPECT_NO_THROW(engine::RunGuarded("LateUpdate", [] { VLM_ASSERT(false, "another place"); }));
    engine::SetProgrammerErrorReaction(previous);

    EXPECT_EQ(ranPast, 0);
    const auto& entries = capture.Sink().Entries();
    // Four failures from two places: three from the lambda, reported once, and one from
    // LateUpdate.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].message.find("Assertion failed: ranPast < 0: broken every frame"), std::string::npos);
    EXPECT_NE(entries[1].message.find("another place"), std::string::npos);
    for (const auto& entry : entries) EXPECT_EQ(entry.level, engine::LogLevel::Exception);
}

} // namespace
