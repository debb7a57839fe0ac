#pragma once
// The types whose values the storage can write into an object envelope and read back, looked up by
// the name written in the envelope. A type is serialised with nlohmann-json's to_json / from_json
// (found by argument-dependent lookup), so register only types that have them:
//
//   StorageObjectTypes::Register<TutorialProgress>("TutorialProgress");
//
// bool, int, std::int64_t, float, double and std::string are registered from the start ("bool",
// "int", "long", "float", "double", "string"). An object of an unregistered type still lives in
// memory; its envelope is written empty.
// Registration happens at start-up, before any save; main thread only.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

namespace Velmora {

class StorageObjectTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type{typeid(void)};
        std::function<nlohmann::json(const std::any&)> toJson;   // may throw
        std::function<std::any(const nlohmann::json&)> fromJson; // may throw
    };

    template <typename T> static void Register(std::string name) {
        Add(Entry{std::move(name), typeid(T),
                  [](const std::any& value) { return nlohmann::json(std::any_cast<const T&>(value)); },
                  [](const nlohmann::json& json) { return std::any(json.get<T>()); }});
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);

private:
    static void Add(Entry entry);
};

} // namespace Velmora
