/*
 * Reports misuse as an exception whose what() text is built in the base class, before message and
 * hint are moved away.
 */
#include "ecs/EcsException.h"

namespace ecs {

EcsException::EcsException(std::string message, std::string hint)
    : engine::AssertionError(hint.empty() ? message : message + "\n" + hint), _message(std::move(message)),
      _hint(std::move(hint)) {}

void Misuse(std::string message, std::string hint, engine::SourcePlace where) {
    engine::ReportProgrammerError(EcsException(std::move(message), std::move(hint)), "EcsException", where);
}

} // namespace ecs
