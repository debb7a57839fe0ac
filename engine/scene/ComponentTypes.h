#pragma once
// Component lookups by type without RTTI on the hot path. Every component type gets a small number the
// first time it is used (a static per type); for each pair (the component's own type, the type asked
// for) the answer of one dynamic_cast is remembered: whether it casts and by which pointer offset. So
// GetComponent<T> costs a table read per component instead of a dynamic_cast with its name compares.
// The offset of a base within an object of a given type never changes, which makes the answer exact.
// Main thread only, as the scene graph is.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace component_types {

using TypeId = std::uint32_t;

// The number of a type (the same for typeid(T) and for IdOf<T>); assigned once per type.
TypeId Register(const std::type_info& type);

template <typename T> TypeId IdOf() {
    static const TypeId id = Register(typeid(T));
    return id;
}

struct CastEntry {
    std::int8_t state = 0; // 0: not asked yet; 1: casts; -1: does not
    std::ptrdiff_t offset = 0;
};

using Caster = void* (*)(Component*);

// Answers by the component's own type, then by the type asked for.
inline std::vector<std::vector<CastEntry>> rows;

// Asks dynamic_cast once and remembers the answer.
const CastEntry& Learn(Component& component, TypeId own, TypeId target, Caster cast);

} // namespace component_types
} // namespace engine
