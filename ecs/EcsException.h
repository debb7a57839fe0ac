#pragma once
// The one error type of the framework: misuse of an entity, a context, a group or an index.
// It carries a message (what went wrong) and a hint (how to avoid it); what() is both, one per line.
// Misuse is a programmer error: Misuse() hands it to the installed assert handler (engine/core/Assert.h),
// which aborts by default; under a throwing handler (tests) it is thrown as an EcsException.

#include <string>

#include "engine/core/Assert.h"

namespace ecs {

class EcsException : public engine::AssertionError {
public:
    EcsException(std::string message, std::string hint);

    const std::string& Message() const { return _message; }
    const std::string& Hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

[[noreturn]] void Misuse(std::string message, std::string hint,
                         engine::SourcePlace where = engine::SourcePlace::Current());

} // namespace ecs
