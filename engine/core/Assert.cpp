#include "engine/core/Assert.h"

#include <cstdlib>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#include <unistd.h>
#define VLM_HAS_BACKTRACE 1
#endif

#include "engine/log/Log.h"

namespace engine {

namespace {
AssertHandler g_handler = &DefaultAssertHandler;
}

std::string FormatAssertFailure(const AssertFailure& failure) {
    return fmt::format("{}:{}: Assertion failed: {}: {}", failure.file, failure.line, failure.condition,
                       failure.message);
}

AssertHandler SetAssertHandler(AssertHandler handler) {
    AssertHandler previous = g_handler;
    g_handler = handler != nullptr ? handler : &DefaultAssertHandler;
    return previous;
}

void DefaultAssertHandler(const AssertFailure& failure) {
    // A failure inside the report (a broken log sink) must not bury the first one.
    static bool reporting = false;
    if (reporting) std::abort();
    reporting = true;
    Log::Exception(FormatAssertFailure(failure));
#ifdef VLM_HAS_BACKTRACE
    void* frames[64];
    const int count = backtrace(frames, 64);
    static constexpr char header[] = "Stack:\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
    std::abort();
}

AssertionError::AssertionError(const AssertFailure& failure) : std::logic_error(FormatAssertFailure(failure)) {}

void ThrowingAssertHandler(const AssertFailure& failure) {
    if (failure.error) std::rethrow_exception(failure.error);
    throw AssertionError(failure);
}

namespace detail {
void AssertFailed(const char* file, int line, const char* condition, std::string message) {
    Report(AssertFailure{file, line, condition, std::move(message)});
}

void Report(AssertFailure failure) {
    g_handler(failure);
    // A handler that returns must not let the caller run past a broken invariant.
    std::abort();
}
} // namespace detail

} // namespace engine
