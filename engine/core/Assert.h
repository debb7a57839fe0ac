#pragma once
// Programmer errors: a broken invariant or a misuse of an API. One handler reports them all:
//
//     VLM_ASSERT(pool != nullptr, "{} needs an object pool", name);
//
// The check runs in every build type. A failure goes to the installed handler with the condition,
// the formatted message and file:line. The default handler logs "Assertion failed: ..." as an
// exception and writes the stack to stderr, then does what the build asks (ProgrammerErrorReaction):
// debug builds and the tests abort; release builds abandon the failing callback and carry on, and
// report each failing place only the first time. Tests install ThrowingAssertHandler (or a
// ScopedAssertHandler) to turn the failure into an AssertionError they can expect. Code after a
// failed assertion never runs.
//
// Libraries with their own error type (the container's ResolveError, the ECS's EcsException) derive
// it from AssertionError and report through ReportProgrammerError: the handler sees a failure like
// any other, and a throwing handler throws that typed error.
//
// Bad data (a malformed file, an unknown name, an odd stored value) is not a programmer error: it is
// reported as a DataError naming file and field, never asserted.

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace engine {

// Where a call was written. As a default argument (`SourcePlace where = SourcePlace::Current()`) it
// names the caller's line; std::source_location does the same but clang 14 with libstdc++ lacks it.
struct SourcePlace {
    const char* file;
    int line;
    static constexpr SourcePlace Current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

struct AssertFailure {
    const char* file;
    int line;
    const char* condition;
    std::string message;
    // The typed error a library reports (see ReportProgrammerError); empty for VLM_ASSERT.
    std::exception_ptr error = {};
};

// "file:line: Assertion failed: condition: message"
std::string FormatAssertFailure(const AssertFailure& failure);

using AssertHandler = void (*)(const AssertFailure& failure);

// Installs `handler` (nullptr restores the default) and returns the one it replaces. Main thread.
AssertHandler SetAssertHandler(AssertHandler handler);

// What the default handler does once it has reported a failure.
enum class ProgrammerErrorReaction {
    Abort,   // end the process (debug builds and the test programs)
    Abandon, // throw the failure to the nearest guarded callback, which drops it; the game goes on
};

// Sets the reaction (until then: Abort, or Abandon in a build with NDEBUG) and returns the old one.
// Main thread.
ProgrammerErrorReaction SetProgrammerErrorReaction(ProgrammerErrorReaction reaction);
ProgrammerErrorReaction CurrentProgrammerErrorReaction();

// Logs the failure as an exception and writes the stack to stderr, then aborts or abandons (see
// ProgrammerErrorReaction). Abandoning, a place (file:line) that failed before is not reported
// again, so a fault hit every frame is one report. A failure while one is being reported aborts at
// once.
void DefaultAssertHandler(const AssertFailure& failure);

// True while the default handler abandons failures: RunGuarded then drops an AssertionError (it was
// reported already) instead of letting it through.
bool ProgrammerErrorsAreAbandoned();

// What a throwing handler throws; the base of every typed programmer error.
class AssertionError : public std::logic_error {
public:
    explicit AssertionError(const AssertFailure& failure);
    explicit AssertionError(const std::string& what) : std::logic_error(what) {}
};

// Throws the failure's typed error, or an AssertionError; for tests.
void ThrowingAssertHandler(const AssertFailure& failure);

// Installs a handler for its lifetime (the throwing one by default).
class ScopedAssertHandler {
public:
    explicit ScopedAssertHandler(AssertHandler handler = &ThrowingAssertHandler)
        : _previous(SetAssertHandler(handler)) {}
    ~ScopedAssertHandler() { SetAssertHandler(_previous); }
    ScopedAssertHandler(const ScopedAssertHandler&) = delete;
    ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

private:
    AssertHandler _previous;
};

namespace detail {
[[noreturn]] void AssertFailed(const char* file, int line, const char* condition, std::string message);
[[noreturn]] void Report(AssertFailure failure);
} // namespace detail

// Reports a library's typed programmer error through the installed handler; `kind` stands where
// VLM_ASSERT shows the condition ("ResolveError: Cannot resolve ...").
template <typename Error>
requires std::derived_from<Error, AssertionError>
[[noreturn]] void ReportProgrammerError(Error error, const char* kind,
                                        SourcePlace where = SourcePlace::Current()) {
    std::string message = error.what();
    detail::Report(AssertFailure{where.file, where.line, kind, std::move(message),
                                 std::make_exception_ptr(std::move(error))});
}

} // namespace engine

// VLM_ASSERT(condition, "format {}", args...): the message is formatted only when the check fails.
#define VLM_ASSERT(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) [[unlikely]]                                                             \
            ::engine::detail::AssertFailed(__FILE__, __LINE__, #condition,                         \
                                           ::fmt::format(__VA_ARGS__));                            \
    } while (false)
