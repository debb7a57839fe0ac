/*
 * Numbers component types from 1 and fills the table that ComponentCast reads, storing one cast
 * result per pair of types as a state and a byte offset.
 */
#include "engine/scene/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine::component_types {
namespace {

std::unordered_map<std::type_index, TypeId>& Ids() {
    static std::unordered_map<std::type_index, TypeId> ids;
    return ids;
}

} // namespace

TypeId Register(const std::type_info& type) {
    auto& ids = Ids();
    // Number 0 stays free: it marks a component whose type was not looked up yet.
    auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<TypeId>(ids.size() + 1));
    return it->second;
}

const CastEntry& Learn(Component& component, TypeId own, TypeId target, Caster cast) {
    // The table grows to fit: own 3 and target 5 on an empty table give four rows, the last with
    // six entries. Later growth can invalidate the returned reference.
    if (own >= rows.size()) rows.resize(own + 1);
    auto& row = rows[own];
    if (target >= row.size()) row.resize(target + 1);
    CastEntry& entry = row[target];
    void* to = cast(&component);
    entry.state = to ? 1 : -1;
    entry.offset = to ? static_cast<char*>(to) - reinterpret_cast<char*>(&component) : 0;
    return entry;
}

} // namespace engine::component_types
