/*
 * Carries a failed check from AssertFailed or ReportProgrammerError through Report to the one
 * installed handler. The default handler logs the failure and the stack, then aborts or throws,
 * depending on g_reaction; the throwing handler skips the report. The handler, the reaction and
 * the record of reported places are plain static state without locks, so they belong to one
 * thread.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <utility>
#include <vector>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#include <unistd.h>
#define VLM_HAS_BACKTRACE 1
#endif

#include "engine/log/Log.h"

namespace engine {

namespace {
// Never null, since SetAssertHandler turns nullptr into the default; Report calls it unchecked.
AssertHandler g_handler = &DefaultAssertHandler;
#ifdef NDEBUG
ProgrammerErrorReaction g_reaction = ProgrammerErrorReaction::Abandon;
#else
ProgrammerErrorReaction g_reaction = ProgrammerErrorReaction::Abort;
#endif

// The places already reported while abandoning; a handful at most in a run that goes on.
bool FirstFailureAt(const AssertFailure& failure) {
    // Holds a copy of each file name and compares its text, not its pointer.
    static std::vector<std::pair<std::string, int>> reported;
    for (const auto& [file, line] : reported)
        if (line == failure.line && file == failure.file) return false;
    reported.emplace_back(failure.file, failure.line);
    return true;
}

void WriteStack() {
#ifdef VLM_HAS_BACKTRACE
    void* frames[64];
    const int count = backtrace(frames, 64);
    static constexpr char header[] = "Stack:\n";
    // The size leaves out the string's terminating zero.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, header, sizeof header - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
}

[[noreturn]] void Throw(const AssertFailure& failure) {
    // Keeps the library's own error type, so a catch for that type still matches; a plain
    // AssertionError would lose it.
    if (failure.error) std::rethrow_exception(failure.error);
    throw AssertionError(failure);
}
} // namespace

ProgrammerErrorReaction SetProgrammerErrorReaction(ProgrammerErrorReaction reaction) {
    return std::exchange(g_reaction, reaction);
}

ProgrammerErrorReaction CurrentProgrammerErrorReaction() { return g_reaction; }

bool ProgrammerErrorsAreAbandoned() {
    // With another handler installed the reaction has no effect, so both are tested.
    return g_handler == &DefaultAssertHandler && g_reaction == ProgrammerErrorReaction::Abandon;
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
    const bool abandon = g_reaction == ProgrammerErrorReaction::Abandon;
    // A repeat skips only the report, not the throw below: while abandoning, a place that fails in
    // 100 frames is logged once and thrown 100 times.
    if (!abandon || FirstFailureAt(failure)) {
        reporting = true;
        Log::Exception(FormatAssertFailure(failure));
        WriteStack();
        reporting = false;
    }
    if (!abandon) std::abort();
    Throw(failure);
}

AssertionError::AssertionError(const AssertFailure& failure) : std::logic_error(FormatAssertFailure(failure)) {}

void ThrowingAssertHandler(const AssertFailure& failure) { Throw(failure); }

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
