#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/log/Log.h"

namespace {

int g_calls = 0;
void CountingHandlerThatThrows(const engine::AssertFailure& failure) {
    ++g_calls;
    engine::ThrowingAssertHandler(failure);
}

TEST(AssertTest, AHeldConditionNeitherFormatsNorCallsTheHandler) {
    engine::ScopedAssertHandler handler(&CountingHandlerThatThrows);
    g_calls = 0;
    int formatted = 0;
    auto count = [&] { return ++formatted; };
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
    g_calls = 0;
    { engine::ScopedAssertHandler inner; }
    EXPECT_THROW(VLM_ASSERT(false, "x"), engine::AssertionError);
    EXPECT_EQ(g_calls, 1);
}

TEST(AssertDeathTest, TheDefaultHandlerLogsWritesTheStackAndAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(VLM_ASSERT(2 < 1, "ordering broken at {}", 7),
                 "Assertion failed: 2 < 1: ordering broken at 7(.|\n)*Stack:");
}

} // namespace
