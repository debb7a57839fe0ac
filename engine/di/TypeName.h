#pragma once
// Readable type names for error messages ("Velmora::LevelService").

#include <string>
#include <typeindex>

namespace engine {

std::string ReadableTypeName(std::type_index type);

} // namespace engine
