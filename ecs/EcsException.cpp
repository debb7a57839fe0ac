/*
 * Joins message and hint into the text that what() returns.
 */
#include "ecs/EcsException.h"

namespace ecs {

// The base is initialized first, from unmoved strings; an empty hint adds no line break.
EcsException::EcsException(std::string message, std::string hint)
    : std::runtime_error(hint.empty() ? message : message + "\n" + hint), _message(std::move(message)),
      _hint(std::move(hint)) {}

} // namespace ecs
