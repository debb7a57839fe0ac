#pragma once
// The one error type of the framework: misuse of an entity, a context, a group or an index.
// It carries a message (what went wrong) and a hint (how to avoid it); what() is both, one per line.
// Thrown errors end the current tick of a system tree; nothing in the framework catches them.

#include <stdexcept>
#include <string>

namespace ecs {

class EcsException : public std::runtime_error {
public:
    EcsException(std::string message, std::string hint);

    const std::string& Message() const { return _message; }
    const std::string& Hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

} // namespace ecs
