/*
 * Routes a failed assertion through one process-wide handler pointer: AssertFailed packs the
 * failure and calls the handler SetAssertHandler stored last. The default one logs and aborts,
 * while the throwing one leaves AssertFailed by exception before its own abort is reached.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Initialized with a constant address, so an assertion during static initialization already finds
// a handler.
AssertHandler g_handler = &DefaultAssertHandler;
}

std::string FormatAssertFailure(const AssertFailure& failure) {
    return fmt::format("{}:{}: Assertion failed: {}: {}", failure.file, failure.line, failure.condition,
                       failure.message);
}

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler previous = g_handler;
    // Null maps to the default, so AssertFailed can call the pointer unchecked.
    g_handler = handler != nullptr ? handler : &DefaultAssertHandler;
    return previous;
}

void DefaultAssertHandler(const AssertFailure& failure) {
    Log::Exception(FormatAssertFailure(failure));
    std::abort();
}

AssertionError::AssertionError(const AssertFailure& failure) : std::logic_error(FormatAssertFailure(failure)) {}

void ThrowingAssertHandler(const AssertFailure& failure) { throw AssertionError(failure); }

namespace detail {
void AssertFailed(const char* file, int line, const char* condition, std::string message) {
    g_handler(AssertFailure{file, line, condition, std::move(message)});
    // A handler that returns must not let the caller run past a broken invariant.
    std::abort();
}
} // namespace detail

} // namespace engine
