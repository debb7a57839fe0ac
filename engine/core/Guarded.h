#pragma once
// Runs an engine callback (lifecycle, frame callback, state hook, event listener) so that anything it
// throws is logged and ends only that callback: the frame goes on, as it does for every other behaviour.
// Programmer errors are never a second log line: where the default handler aborts, nothing is thrown;
// where it abandons (release builds), the failure was reported and is dropped here, ending only this
// callback; the AssertionError a throwing handler raises (tests) passes through to the caller.

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Assert.h"

namespace engine {

namespace detail {
// Logs "<description> threw: <message>" at exception level. The message is the exception's own text
// for a std::exception, a thrown string's text, or says that the thrown value carries no message.
void ReportGuardedFailure(std::string_view description, std::exception_ptr error);
} // namespace detail

// Logs "<prefix><what> threw: <message>" when `f` throws.
template <typename F> void RunGuarded(std::string_view what, F&& f, std::string_view prefix = {}) {
    try {
        f();
    } catch (const AssertionError&) {
        if (!ProgrammerErrorsAreAbandoned()) throw;
    } catch (...) {
        std::string description(prefix);
        description += what;
        detail::ReportGuardedFailure(description, std::current_exception());
    }
}

// As above, for a description that costs something to build: `describe()` runs only on failure.
template <typename Describe, typename F>
    requires std::invocable<Describe&>
void RunGuardedDescribed(Describe&& describe, F&& f) {
    try {
        f();
    } catch (const AssertionError&) {
        if (!ProgrammerErrorsAreAbandoned()) throw;
    } catch (...) {
        detail::ReportGuardedFailure(describe(), std::current_exception());
    }
}

} // namespace engine
