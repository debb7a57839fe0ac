#pragma once
// Programmer errors: a broken invariant or a misuse of an API. One macro reports them all:
//
//     VLM_ASSERT(pool != nullptr, "{} needs an object pool", name);
//
// The check runs in every build type. A failure goes to the installed handler with the condition,
// the formatted message and file:line. The default handler logs "Assertion failed: ..." as an
// exception and aborts; tests install ThrowingAssertHandler (or a ScopedAssertHandler) to turn the
// failure into an AssertionError they can expect. If a handler returns, the process aborts anyway:
// code after a failed assertion never runs.
//
// Bad data (a malformed file, an unknown name, an odd stored value) is not a programmer error: it is
// reported as a DataError naming file and field, never asserted.

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {

struct AssertFailure {
    const char* file;
    int line;
    const char* condition;
    std::string message;
};

// "file:line: Assertion failed: condition: message"
std::string FormatAssertFailure(const AssertFailure& failure);

using AssertHandler = void (*)(const AssertFailure& failure);

// Installs `handler` (nullptr restores the default) and returns the one it replaces. Main thread.
AssertHandler SetAssertHandler(AssertHandler handler);

// Logs the failure as an exception and aborts.
void DefaultAssertHandler(const AssertFailure& failure);

class AssertionError : public std::logic_error {
public:
    explicit AssertionError(const AssertFailure& failure);
};

// Throws AssertionError; for tests.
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
} // namespace detail

} // namespace engine

// VLM_ASSERT(condition, "format {}", args...): the message is formatted only when the check fails.
#define VLM_ASSERT(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) [[unlikely]]                                                             \
            ::engine::detail::AssertFailed(__FILE__, __LINE__, #condition,                         \
                                           ::fmt::format(__VA_ARGS__));                            \
    } while (false)
