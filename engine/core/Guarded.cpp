/*
 * Turns a caught exception of unknown type into one log line, with Explain rethrowing the pointer
 * so that catch clauses can sort it by type.
 */
#include "engine/core/Guarded.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine::detail {

namespace {
std::string Explain(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const char* text) {
        // A std::string must not be built from a null pointer.
        return text ? text : "a null string";
    } catch (const std::string& text) {
        return text;
    } catch (...) {
        return "a value that is not an exception (no message)";
    }
}
} // namespace

void ReportGuardedFailure(std::string_view description, std::exception_ptr error) {
    Log::Exception(fmt::format("{} threw: {}", description, Explain(error)));
}

} // namespace engine::detail
