/*
 * Keeps one process-wide list of serialisable types, each entry pairing a name and a C++ type with
 * its two JSON conversions. Entries() owns the list, Add appends to it, and both Find overloads
 * scan it from the front, returning null when nothing matches.
 */
#include "game/shared/storage/StorageObjectTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Assert.h"

namespace Velmora {
namespace {

template <typename T> StorageObjectTypes::Entry Builtin(std::string name) {
    // any_cast throws when the value holds another type, so toJson must be used with the entry
    // found for the value's own type.
    return {std::move(name), typeid(T),
            [](const std::any& value) { return nlohmann::json(std::any_cast<const T&>(value)); },
            [](const nlohmann::json& json) { return std::any(json.get<T>()); }};
}

// The plain kinds are known from the start, so SetObject of a number or a text has an envelope too.
std::vector<std::unique_ptr<StorageObjectTypes::Entry>>& Entries() {
    // Built on first use, so the built-in entries are present even when a registration runs during
    // static initialisation.
    static std::vector<std::unique_ptr<StorageObjectTypes::Entry>> entries = [] {
        std::vector<std::unique_ptr<StorageObjectTypes::Entry>> builtins;
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<bool>("bool")));
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<int>("int")));
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<std::int64_t>("long")));
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<float>("float")));
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<double>("double")));
        builtins.push_back(std::make_unique<StorageObjectTypes::Entry>(Builtin<std::string>("string")));
        return builtins;
    }();
    return entries;
}

} // namespace

void StorageObjectTypes::Add(Entry entry) {
    for (auto& existing : Entries()) {
        // A match on either type or name ends the call, so repeating an identical registration
        // adds nothing.
        if (existing->type == entry.type || existing->name == entry.name) {
            VLM_ASSERT(existing->type == entry.type && existing->name == entry.name,
                       "storage object type '{}' registered twice differently", entry.name);
            return;
        }
    }
    // Each entry has its own allocation, so pointers returned by Find survive the vector's growth.
    Entries().push_back(std::make_unique<Entry>(std::move(entry)));
}

const StorageObjectTypes::Entry* StorageObjectTypes::Find(std::string_view name) {
    for (auto& entry : Entries())
        if (entry->name == name) return entry.get();
    return nullptr;
}

const StorageObjectTypes::Entry* StorageObjectTypes::Find(std::type_index type) {
    for (auto& entry : Entries())
        if (entry->type == type) return entry.get();
    return nullptr;
}

} // namespace Velmora
