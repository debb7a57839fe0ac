#pragma once
// One registry maps a type name to a factory and field descriptors. The JSON loader (scenes,
// templates, assets) and the runtime configuration editor both use it.
//
//   registry.Component<Spinner>("Spinner").Field("speed", &Spinner::speed);
//   registry.Asset<MovementConfig>("MovementConfig").Field("runSpeed", &MovementConfig::runSpeed);
//   registry.Record<Zone>("Zone").Field("levels", &Zone::levels);       // nested value type
//   registry.Enum<GameState>("GameState", {{"None", GameState::None}, ...});
//   registry.Component<Ball>("Ball").Field("radius", &Ball::radius).Above(0);   // a limit of the field
//
// Registration is explicit (each module has a Register...Types function called at start-up).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assert.h"
#include "engine/data/LoadContext.h"

namespace engine {

class Asset;
class Component;

enum class FieldKind { Bool, Integer, Float, String, Enum, Vector, Color, Curve, AssetRef, ObjectRef, List, Record, Map };

// What an authored value must be beyond its type. The limits live with the field so that the loader
// and the configuration editor apply one rule. When loading, a value outside them is reported with the
// file and the field and the field keeps its default; a list item that breaks `uniqueKey` is reported
// and dropped, and the other items are kept.
struct FieldLimits {
    std::optional<double> min; // numbers, and each number of a vector
    std::optional<double> max;
    bool minExclusive = false; // the value must be above `min`, not equal to it
    bool maxExclusive = false; // the value must be below `max`, not equal to it
    bool nonEmpty = false;     // strings and lists
    std::string uniqueKey;     // lists of records: each item needs a non-empty value of this field, unlike the others'
    bool Any() const { return min || max || nonEmpty || !uniqueKey.empty(); }
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Record;
    std::string typeName;
    std::function<void(void* object, const nlohmann::json& value, LoadContext& ctx)> read;
    std::function<nlohmann::json(const void* object)> write;
    FieldLimits limits;
    // What is wrong with `value` by the limits (min, max, nonEmpty), or empty when it is within them.
    // A value of another type passes: reading it reports that.
    std::string Problem(const nlohmann::json& value) const;
};

enum class TypeKind { Component, Asset, Record };

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    TypeKind kind = TypeKind::Record;
    std::function<std::shared_ptr<engine::Component>()> makeComponent;
    std::function<std::shared_ptr<engine::Asset>()> makeAsset;
    // From the base pointer to the object the field accessors expect.
    std::function<void*(engine::Component*)> componentObject;
    std::function<void*(engine::Asset*)> assetObject;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view fieldName) const;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> members;
    const std::string* NameOf(int value) const;
    const int* ValueOf(std::string_view member) const;
};

template <typename T> class TypeBuilder;

class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <typename T> TypeBuilder<T> Component(std::string name);
    template <typename T> TypeBuilder<T> Asset(std::string name);
    template <typename T> TypeBuilder<T> Record(std::string name);
    template <typename E> void Enum(std::string name, std::vector<std::pair<std::string, E>> members);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    // By the name it was registered under (a field's typeName), or null.
    const EnumInfo* FindEnumByName(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Reads every key of `json` (an object) into the fields of `object`; keys listed in `skip` are
    // ignored. An unknown key, a wrong value type or a bad reference fails with a DataError.
    void ReadFields(const TypeInfo& type, void* object, const nlohmann::json& json, LoadContext& ctx,
                    std::initializer_list<std::string_view> skip = {}) const;
    nlohmann::json WriteFields(const TypeInfo& type, const void* object) const;

    TypeInfo& Add(TypeInfo info);

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::type_index, EnumInfo> _enums;
};

} // namespace engine

#include "engine/data/FieldCodec.h"

namespace engine {

template <typename T> class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : _registry(registry), _info(info) {}

    // An authored field bound to a data member.
    template <typename C, typename M> TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = DataCodec<M>::Kind;
        f.typeName = DataCodec<M>::TypeName(_registry);
        f.read = [member](void* o, const nlohmann::json& j, LoadContext& ctx) {
            DataCodec<M>::Read(j, static_cast<T*>(o)->*member, ctx);
        };
        f.write = [member](const void* o) { return DataCodec<M>::Write(static_cast<const T*>(o)->*member); };
        _info.fields.push_back(std::move(f));
        return *this;
    }

    // An authored field through a getter/setter pair.
    template <typename V>
    TypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = DataCodec<V>::Kind;
        f.typeName = DataCodec<V>::TypeName(_registry);
        f.read = [set](void* o, const nlohmann::json& j, LoadContext& ctx) {
            V value{};
            DataCodec<V>::Read(j, value, ctx);
            set(*static_cast<T*>(o), std::move(value));
        };
        f.write = [get](const void* o) { return DataCodec<V>::Write(get(*static_cast<const T*>(o))); };
        _info.fields.push_back(std::move(f));
        return *this;
    }

    // Marks the field added last as lenient: a value it cannot use (an unknown asset, an object path
    // that names nothing, a value of another type) is logged as an error naming the file, the JSON path
    // and the problem, the field keeps its default (a visible placeholder: no sprite, no reference) and
    // the load goes on. For fields whose absence the screen survives.
    TypeBuilder& Lenient() {
        FieldInfo& f = _info.fields.back();
        f.read = [read = std::move(f.read)](void* o, const nlohmann::json& j, LoadContext& ctx) {
            const bool was = ctx.IsLenient();
            ctx.SetLenient(true);
            try {
                read(o, j, ctx);
            } catch (const DataError& e) {
                ctx.ReportLenient(e, ctx.ObjectPath());
            }
            ctx.SetLenient(was);
        };
        return *this;
    }

    // Takes over the fields of a registered base type.
    template <typename B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo* base = _registry.Find(typeid(B));
        if (!base) return *this;
        for (const FieldInfo& bf : base->fields) {
            FieldInfo f = bf;
            f.read = [r = bf.read](void* o, const nlohmann::json& j, LoadContext& ctx) {
                r(static_cast<B*>(static_cast<T*>(o)), j, ctx);
            };
            f.write = [w = bf.write](const void* o) { return w(static_cast<const B*>(static_cast<const T*>(o))); };
            _info.fields.push_back(std::move(f));
        }
        return *this;
    }

    // Limits of the field added last (see FieldLimits).
    TypeBuilder& Min(double least) { return Limit([&](FieldLimits& l) { l.min = least; }); }
    TypeBuilder& Above(double bound) {
        return Limit([&](FieldLimits& l) {
            l.min = bound;
            l.minExclusive = true;
        });
    }
    TypeBuilder& Max(double most) { return Limit([&](FieldLimits& l) { l.max = most; }); }
    TypeBuilder& Below(double bound) {
        return Limit([&](FieldLimits& l) {
            l.max = bound;
            l.maxExclusive = true;
        });
    }
    TypeBuilder& Range(double least, double most) { return Min(least).Max(most); }
    TypeBuilder& NonEmpty() { return Limit([](FieldLimits& l) { l.nonEmpty = true; }); }
    TypeBuilder& UniqueBy(std::string key) { return Limit([&](FieldLimits& l) { l.uniqueKey = std::move(key); }); }

    const TypeInfo& Info() const { return _info; }

private:
    template <typename F> TypeBuilder& Limit(F&& set) {
        VLM_ASSERT(!_info.fields.empty(), "a limit of type {} comes before any of its fields", _info.name);
        set(_info.fields.back().limits);
        return *this;
    }

    TypeRegistry& _registry;
    TypeInfo& _info;
};

template <typename T> TypeBuilder<T> TypeRegistry::Component(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = TypeKind::Component;
    info.makeComponent = [] { return std::static_pointer_cast<engine::Component>(std::make_shared<T>()); };
    info.componentObject = [](engine::Component* c) -> void* { return static_cast<T*>(c); };
    return TypeBuilder<T>(*this, Add(std::move(info)));
}

template <typename T> TypeBuilder<T> TypeRegistry::Asset(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = TypeKind::Asset;
    info.makeAsset = [] { return std::static_pointer_cast<engine::Asset>(std::make_shared<T>()); };
    info.assetObject = [](engine::Asset* a) -> void* { return static_cast<T*>(a); };
    return TypeBuilder<T>(*this, Add(std::move(info)));
}

template <typename T> TypeBuilder<T> TypeRegistry::Record(std::string name) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.kind = TypeKind::Record;
    return TypeBuilder<T>(*this, Add(std::move(info)));
}

template <typename E> void TypeRegistry::Enum(std::string name, std::vector<std::pair<std::string, E>> members) {
    EnumInfo info;
    info.name = std::move(name);
    for (auto& [n, v] : members) info.members.emplace_back(n, static_cast<int>(v));
    _enums[typeid(E)] = std::move(info);
}

} // namespace engine
