/*
 * Picks, at compile time, the code that converts a C++ field type to and from JSON. Each DataCodec
 * specialisation offers the same four members (Kind, TypeName, Read, Write), so containers can
 * call the codec of their element type and nest to any depth. Read reports bad input by throwing
 * through LoadContext::Fail, with the path that the containers push as they descend. Object
 * pointers are the exception to immediate reading: they queue a fix-up holding the field's
 * address, so the memory being filled must not move until ResolveDeferred has run. Types without a
 * specialisation fall through to the registry as records.
 */
#pragma once
// How each field type is read from and written to JSON. Included by TypeRegistry.h.
// Supported: bool, integers, floats, strings, registered enums (by member name), Vector2/3/4,
// Quaternion (Euler degrees [x,y,z] or {"x","y","z","w"}), Color ([r,g,b(,a)] or "#RRGGBB(AA)"),
// AnimationCurve, shared assets (std::shared_ptr<A>, by asset name), object references inside the same
// file (SceneObject*, Transform*, or a Component subclass pointer, by "Path/To/Object"), vectors,
// string-keyed maps, and registered records.

#include <cstdint>
#include <limits>
#include <typeindex>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/AnimationCurve.h"
#include "engine/data/Asset.h"
#include "engine/data/LoadContext.h"
#include "engine/math/Math.h"

namespace engine {

class TypeRegistry;
class SceneObject;
class Transform;
class Component;

// Fails on an unknown name, so a caller gets a non-null asset.
std::shared_ptr<Asset> LoadAssetForField(LoadContext& ctx, const std::string& name);
// The text carries its article ("an array"), ready to follow "found ".
const char* JsonTypeName(const nlohmann::json& j);
// Resolves "Path/To/Object" to an object (fails with the path when absent); used by reference fields.
SceneObject* ResolveObjectField(LoadContext& ctx, const LoadContext::Resolver& resolve, const std::string& path);
// Null in, null out.
Transform* TransformOf(SceneObject* object);
// The object must not be null, as it is dereferenced at once.
const std::string& ObjectNameOf(const SceneObject* object);
std::string EnumTypeName(TypeRegistry& types, std::type_index type);
int ReadEnumValue(const nlohmann::json& j, std::type_index type, LoadContext& ctx);
// Write functions get no LoadContext, so this one and WriteRecord look types up in the global
// registry, while reading uses the registry of the context.
nlohmann::json WriteEnumValue(int value, std::type_index type);
std::string RecordTypeName(TypeRegistry& types, std::type_index type);
void ReadRecord(const nlohmann::json& j, void* object, std::type_index type, LoadContext& ctx);
nlohmann::json WriteRecord(const void* object, std::type_index type);
float ReadFloat(const nlohmann::json& j, LoadContext& ctx);
// The array must hold exactly count numbers, and out must have room for them.
void ReadFloats(const nlohmann::json& j, float* out, int count, LoadContext& ctx);

// This declares just the type; the enumerators used below need the full definition, which has to
// be seen before this point.
enum class FieldKind;

// Enable exists for the partial specialisations: each puts an enable_if there, which is void when
// its condition holds and removes it from the choice otherwise.
template <typename T, typename Enable = void> struct DataCodec {
    // Anything else must be a registered record type.
    static constexpr FieldKind Kind = FieldKind::Record;
    static std::string TypeName(TypeRegistry& r) { return RecordTypeName(r, typeid(T)); }
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) { ReadRecord(j, &out, typeid(T), ctx); }
    static nlohmann::json Write(const T& v) { return WriteRecord(&v, typeid(T)); }
};

template <> struct DataCodec<bool> {
    static constexpr FieldKind Kind = FieldKind::Bool;
    static std::string TypeName(TypeRegistry&) { return "bool"; }
    static void Read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        // Nothing is converted: 0, 1 and "true" are refused.
        if (!j.is_boolean()) ctx.Fail(std::string("expected a boolean, found ") + JsonTypeName(j));
        out = j.get<bool>();
    }
    static nlohmann::json Write(bool v) { return v; }
};

template <typename T>
struct DataCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind Kind = FieldKind::Integer;
    static std::string TypeName(TypeRegistry&) { return "int"; }
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        // A number written with a fraction part, such as 3.0, is parsed as floating point and
        // refused here.
        if (!j.is_number_integer()) ctx.Fail(std::string("expected an integer, found ") + JsonTypeName(j));
        // The parser stores non-negative integers as unsigned. Reading them as such keeps values
        // above the signed 64-bit maximum intact for a std::uint64_t field. For a std::uint8_t
        // field, 256 is above 255 and fails.
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) ctx.Fail("integer out of range");
            out = static_cast<T>(v);
            return;
        }
        auto v = j.get<std::int64_t>();
        // Negative numbers from a file arrive here: -1 is below the minimum 0 of an unsigned field
        // and fails. The upper bound is compared as unsigned because the maximum of std::uint64_t
        // does not fit in a signed 64-bit value.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            ctx.Fail("integer out of range");
        out = static_cast<T>(v);
    }
    static nlohmann::json Write(T v) { return v; }
};

template <typename T> struct DataCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind Kind = FieldKind::Float;
    static std::string TypeName(TypeRegistry&) { return "float"; }
    // The value passes through float, so a double field receives float precision.
    static void Read(const nlohmann::json& j, T& out, LoadContext& ctx) { out = static_cast<T>(ReadFloat(j, ctx)); }
    static nlohmann::json Write(T v) { return v; }
};

template <> struct DataCodec<std::string> {
    static constexpr FieldKind Kind = FieldKind::String;
    static std::string TypeName(TypeRegistry&) { return "string"; }
    static void Read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail(std::string("expected a string, found ") + JsonTypeName(j));
        out = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

template <typename E> struct DataCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind Kind = FieldKind::Enum;
    static std::string TypeName(TypeRegistry& r) { return EnumTypeName(r, typeid(E)); }
    static void Read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        // Enum values travel as int in both directions, so the members have to fit in an int.
        out = static_cast<E>(ReadEnumValue(j, typeid(E), ctx));
    }
    static nlohmann::json Write(E v) { return WriteEnumValue(static_cast<int>(v), typeid(E)); }
};

// Shared by the three vector types below; V needs an operator[] that takes 0 to N-1.
template <int N, typename V> struct VectorCodec {
    static constexpr FieldKind Kind = FieldKind::Vector;
    static std::string TypeName(TypeRegistry&) { return "vector" + std::to_string(N); }
    static void Read(const nlohmann::json& j, V& out, LoadContext& ctx) {
        // Read into a local array first, so a bad component leaves out unchanged.
        float f[N];
        ReadFloats(j, f, N, ctx);
        for (int i = 0; i < N; ++i) out[i] = f[i];
    }
    static nlohmann::json Write(const V& v) {
        auto a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
};
template <> struct DataCodec<Vector2> : VectorCodec<2, Vector2> {};
template <> struct DataCodec<Vector3> : VectorCodec<3, Vector3> {};
template <> struct DataCodec<Vector4> : VectorCodec<4, Vector4> {};

template <> struct DataCodec<Quaternion> {
    static constexpr FieldKind Kind = FieldKind::Vector;
    static std::string TypeName(TypeRegistry&) { return "rotation"; }
    static void Read(const nlohmann::json& j, Quaternion& out, LoadContext& ctx);
    static nlohmann::json Write(const Quaternion& q);
};

template <> struct DataCodec<Color> {
    static constexpr FieldKind Kind = FieldKind::Color;
    static std::string TypeName(TypeRegistry&) { return "color"; }
    static void Read(const nlohmann::json& j, Color& out, LoadContext& ctx);
    static nlohmann::json Write(const Color& c);
};

template <> struct DataCodec<AnimationCurve> {
    static constexpr FieldKind Kind = FieldKind::Curve;
    static std::string TypeName(TypeRegistry&) { return "curve"; }
    static void Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx);
    static nlohmann::json Write(const AnimationCurve& c);
};

template <typename A> struct DataCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr FieldKind Kind = FieldKind::AssetRef;
    static std::string TypeName(TypeRegistry&) { return "asset"; }
    static void Read(const nlohmann::json& j, std::shared_ptr<A>& out, LoadContext& ctx) {
        // An explicit null clears the field, which makes the null written for an empty pointer
        // readable again.
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) ctx.Fail(std::string("expected an asset name, found ") + JsonTypeName(j));
        // An unknown name has already failed inside this call, so a null result of the cast below
        // means the asset exists but has another type.
        auto asset = LoadAssetForField(ctx, j.get<std::string>());
        auto typed = std::dynamic_pointer_cast<A>(asset);
        if (!typed) ctx.Fail("asset '" + j.get<std::string>() + "' is not of the field's type");
        out = std::move(typed);
    }
    static nlohmann::json Write(const std::shared_ptr<A>& v) {
        // Just the name is written; the contents of the asset stay in its own file.
        return v ? nlohmann::json(v->AssetName()) : nlohmann::json(nullptr);
    }
};

// Object references: resolved once the whole file is built.
template <typename T> struct ObjectRefCodec {
    static constexpr FieldKind Kind = FieldKind::ObjectRef;
    static std::string TypeName(TypeRegistry&) { return "reference"; }
    static void Read(const nlohmann::json& j, T*& out, LoadContext& ctx) {
        // The pointer is null until the fix-up runs, and stays null if a lenient reference cannot
        // be resolved.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) ctx.Fail(std::string("expected an object path, found ") + JsonTypeName(j));
        std::string path = j.get<std::string>();
        // The address of the field outlives this call. The object that holds it, and ctx, which is
        // captured by reference, must both stay in place until ResolveDeferred is done.
        T** target = &out;
        ctx.Defer([target, path, &ctx](const LoadContext::Resolver& resolve) {
            SceneObject* object = ResolveObjectField(ctx, resolve, path);
            if constexpr (std::is_same_v<T, SceneObject>) *target = object;
            else if constexpr (std::is_same_v<T, Transform>) *target = TransformOf(object);
            else {
                *target = FindComponentForField<T>(object);
                if (!*target) ctx.Fail("object '" + path + "' has no component of the field's type");
            }
        });
    }
    static nlohmann::json Write(T* v);
    template <typename C> static C* FindComponentForField(SceneObject* object);
};

template <typename T>
struct DataCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject> ||
                                      std::is_same_v<T, Transform>>> : ObjectRefCodec<T> {};

template <typename T> struct DataCodec<std::vector<T>> {
    static constexpr FieldKind Kind = FieldKind::List;
    // Names are built from the inside out: a vector of string-keyed maps of int is
    // "list<map<int>>".
    static std::string TypeName(TypeRegistry& r) { return "list<" + DataCodec<T>::TypeName(r) + ">"; }
    static void Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail(std::string("expected an array, found ") + JsonTypeName(j));
        // Old elements are dropped, so each entry is read into a fresh default value and the file
        // replaces the list rather than adding to it.
        out.clear();
        out.reserve(j.size());
        // Reserve first: deferred references keep pointers to the elements.
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Adds the index to the path, so an error in the third entry of "speeds" names
            // /speeds/2.
            PathScope scope(ctx, i);
            DataCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        auto a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(DataCodec<T>::Write(e));
        return a;
    }
};

template <typename T> struct DataCodec<std::map<std::string, T>> {
    static constexpr FieldKind Kind = FieldKind::Map;
    static std::string TypeName(TypeRegistry& r) { return "map<" + DataCodec<T>::TypeName(r) + ">"; }
    static void Read(const nlohmann::json& j, std::map<std::string, T>& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail(std::string("expected an object, found ") + JsonTypeName(j));
        out.clear();
        // Elements of a std::map do not move when others are inserted, so addresses kept by
        // deferred references stay valid while the map grows. No reservation is needed, unlike for
        // vectors.
        for (auto it = j.begin(); it != j.end(); ++it) {
            PathScope scope(ctx, std::string_view(it.key()));
            DataCodec<T>::Read(it.value(), out[it.key()], ctx);
        }
    }
    static nlohmann::json Write(const std::map<std::string, T>& v) {
        auto o = nlohmann::json::object();
        for (const auto& [k, e] : v) o[k] = DataCodec<T>::Write(e);
        return o;
    }
};

} // namespace engine

#include "engine/data/FieldCodec.inl"
