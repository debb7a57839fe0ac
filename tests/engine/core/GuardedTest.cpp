// A guarded callback: whatever it throws is logged with what threw and why, and nothing escapes;
// only a programmer error passes through.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Guarded.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/ui/UiEvent.h"

namespace {

// One kind of callback outcome with the exact log text it must lead to.
struct Case {
    const char* name;
    std::function<void()> body;
    const char* logged; // null: nothing is logged
};

TEST(Guarded, LogsEveryKindOfThrownValueAndLetsNoneEscape) {
    // Text is taken from a std::exception, a C string or a std::string. An int carries none, so a
    // fixed phrase takes its place and the failure still shows up in the log.
    const Case cases[] = {
        {"no throw", [] {}, nullptr},
        {"std::exception", [] { throw std::runtime_error("bad radius"); }, "Test Update threw: bad radius"},
        {"C string", [] { throw "plain text"; }, "Test Update threw: plain text"},
        {"std::string", [] { throw std::string("a string"); }, "Test Update threw: a string"},
        {"int", [] { throw 42; }, "Test Update threw: a value that is not an exception (no message)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row keeps the check for exactly one entry independent of the
        // rows before it.
        engine::ScopedLogCapture capture;
        // The log text is put together from the last argument, the name and the reason: "Test "
        // and "Update" give "Test Update threw: bad radius".
        EXPECT_NO_THROW(engine::RunGuarded("Update", c.body, "Test "));
        if (!c.logged) {
            EXPECT_TRUE(capture.Sink().Entries().empty());
            continue;
        }
        ASSERT_EQ(capture.Sink().Entries().size(), 1u);
        EXPECT_EQ(capture.Sink().Entries()[0].level, engine::LogLevel::Exception);
        EXPECT_EQ(capture.Sink().Entries()[0].message, c.logged);
    }
}

// Under the default handler a programmer error has ended the process before anything is thrown; under
// a throwing one (tests) it reaches the caller instead of turning into a log line mid-tick.
TEST(Guarded, AProgrammerErrorPassesThroughUnlogged) {
    engine::ScopedAssertHandler throwing;
    engine::ScopedLogCapture capture;
    EXPECT_THROW(engine::RunGuarded("Update", [] { VLM_ASSERT(1 > 2, "broken"); }), engine::AssertionError);
    engine::di::Container container(nullptr, "guarded");
    EXPECT_THROW(engine::RunGuardedDescribed([] { return std::string("Trigger"); },
                                             [&] { container.Resolve<std::string>(); }),
                 engine::di::ResolveError);
    EXPECT_TRUE(capture.Sink().Entries().empty());
}

TEST(Guarded, DescriptionIsBuiltOnlyOnFailure) {
    engine::ScopedLogCapture capture;
    int described = 0;
    // Counts how often the description is built. Callers can pass costly text here, because a
    // callback that succeeds never asks for it.
    auto describe = [&] {
        ++described;
        return std::string("Trigger callback on 'Ball'");
    };
    engine::RunGuardedDescribed(describe, [] {});
    EXPECT_EQ(described, 0);
    engine::RunGuardedDescribed(describe, [] { throw std::logic_error("no basket"); });
    EXPECT_EQ(described, 1);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Exception, "Trigger callback on 'Ball' threw: no basket"));
}

// Each listener is guarded on its own, not the whole Invoke. The second one throws, yet the third
// still hears the value, so the text is a1c1 in the order the listeners were added.
TEST(Guarded, UiEventListenersAfterOneThatThrowsStillRun) {
    engine::ScopedLogCapture capture;
    engine::UiEvent<int> event;
    std::string heard;
    event.AddListener([&](int v) { heard += "a" + std::to_string(v); });
    event.AddListener([](int) { throw 7; }); // not a std::exception
    event.AddListener([&](int v) { heard += "c" + std::to_string(v); });
    EXPECT_NO_THROW(event.Invoke(1));
    EXPECT_EQ(heard, "a1c1");
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Exception, "UI event listener threw:"));
}

} // namespace
