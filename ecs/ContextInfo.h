#pragma once
// Description of a context: its name and, in index order, the names and types of its components.
// The spans refer to tables that outlive the context (the generated lookups are static arrays).

#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace ecs {

struct ContextInfo {
    std::string name;
    std::span<const std::string_view> componentNames;
    std::span<const std::type_index> componentTypes;
};

} // namespace ecs
