/*
 * Turns JSON into C++ objects and back through a table of type descriptions. Types are registered
 * first through Add, then found by name or by C++ type. A load enters at ReadFields, which checks
 * each value against its field's limits and hands it to the field's read function; a nested record
 * comes back through ReadRecord into ReadFields, so the same rules hold at each depth. Writing
 * mirrors this through WriteFields and WriteRecord. The loading helpers share the LoadContext,
 * whose path is extended by PathScope as they descend, so a message can say where a value stands.
 * Fail ends the read, while Report lets it go on.
 */
#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

#include "engine/data/AssetDatabase.h"

namespace engine {

namespace {

std::string Number(double v) { return fmt::format("{}", v); }

// What is wrong with one number by the limits, or empty.
std::string NumberProblem(const FieldLimits& l, double v) {
    // The comparisons are negated so that NaN, for which each comparison is false, counts as
    // outside the limit. With a bound of 0, the value 0 fails when minExclusive is set and passes
    // when it is not.
    if (l.min && (l.minExclusive ? !(v > *l.min) : !(v >= *l.min)))
        return fmt::format("{} is {} {}", Number(v), l.minExclusive ? "not above" : "below", Number(*l.min));
    if (l.max && (l.maxExclusive ? !(v < *l.max) : !(v <= *l.max)))
        return fmt::format("{} is {} {}", Number(v), l.maxExclusive ? "not below" : "above", Number(*l.max));
    return {};
}

// A list without the items whose `key` is empty, missing or repeats an earlier item's (each reported).
nlohmann::json KeepUniqueItems(const nlohmann::json& list, const std::string& key, LoadContext& ctx) {
    nlohmann::json kept = nlohmann::json::array();
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        if (!item.is_object()) {
            kept.push_back(item); // reading it reports the wrong type
            continue;
        }
        PathScope at(ctx, i);
        PathScope field(ctx, std::string_view(key));
        auto value = item.find(key);
        // A key value that isn't a string, such as the number 5, is treated like a missing one, so
        // the entry is reported and dropped instead of get() throwing.
        std::string text = value != item.end() && value->is_string() ? value->get<std::string>() : std::string();
        if (text.empty()) {
            ctx.Report(fmt::format("each entry needs a non-empty '{}'; this entry is left out", key));
            continue;
        }
        if (std::find(seen.begin(), seen.end(), text) != seen.end()) {
            ctx.Report(fmt::format("'{}' is used by an earlier entry; this entry is left out", text));
            continue;
        }
        // Names are remembered only for entries that are kept, so the first use wins: names "a",
        // "b", "a" keep the first two entries and drop the third.
        seen.push_back(text);
        kept.push_back(item);
    }
    return kept;
}

} // namespace

// Looks only at values whose JSON type fits the limit, and returns the first problem found. The
// uniqueKey limit isn't handled here, since it drops single entries instead of refusing the whole
// value; ReadFields applies it.
std::string FieldInfo::Problem(const nlohmann::json& value) const {
    const FieldLimits& l = limits;
    if (l.nonEmpty && (value.is_string() || value.is_array()) && value.empty())
        return value.is_string() ? "expected a non-empty text" : "expected at least one entry";
    if (!l.min && !l.max) return {};
    if (value.is_number()) return NumberProblem(l, value.get<double>());
    // Components are checked for vector fields only; the numbers in a list or colour array are not
    // compared with min and max.
    if (value.is_array() && kind == FieldKind::Vector)
        for (std::size_t i = 0; i < value.size(); ++i)
            if (value[i].is_number())
                if (std::string p = NumberProblem(l, value[i].get<double>()); !p.empty())
                    return fmt::format("component {}: {}", i, p);
    return {};
}

// Enums are keyed by C++ type, so a search by name has to walk them all.
const EnumInfo* TypeRegistry::FindEnumByName(std::string_view name) const {
    for (const auto& [type, info] : _enums)
        if (info.name == name) return &info;
    return nullptr;
}

// The pointer leads into the fields vector, so adding a field to the type afterwards can
// invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// If several members share a value, the one listed first gives the name that is written.
const std::string* EnumInfo::NameOf(int value) const {
    for (const auto& [n, v] : members)
        if (v == value) return &n;
    return nullptr;
}

// Returns a pointer so that an unknown name (null) stays distinct from a member whose value is 0.
const int* EnumInfo::ValueOf(std::string_view member) const {
    for (const auto& [n, v] : members)
        if (n == member) return &v;
    return nullptr;
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// A replaced description is overwritten in its existing object, so pointers and TypeBuilder
// references to it stay valid. Its old field list goes with it, and the fields must be added
// again.
TypeInfo& TypeRegistry::Add(TypeInfo info) {
    // Registering a name again replaces it (idempotent start-up registration).
    if (auto it = _byName.find(info.name); it != _byName.end()) {
        *it->second = std::move(info);
        _byType[it->second->type] = it->second;
        return *it->second;
    }
    // Each description is allocated on its own, so its address survives growth of the vector; both
    // indexes and the builders rely on that.
    _types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo* p = _types.back().get();
    // The name is taken from the stored object because `info` has been moved from by now.
    _byName[p->name] = p;
    _byType[p->type] = p;
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = _enums.find(type);
    return it == _enums.end() ? nullptr : &it->second;
}

// Walks the keys of the JSON, not the fields of the type, so a field the JSON doesn't mention
// keeps the value the object already has. Fields are written one by one: a failure midway leaves
// the earlier ones changed.
void TypeRegistry::ReadFields(const TypeInfo& type, void* object, const nlohmann::json& json, LoadContext& ctx,
                              std::initializer_list<std::string_view> skip) const {
    if (!json.is_object()) ctx.Fail(fmt::format("expected an object of type {}, found {}", type.name, JsonTypeName(json)));
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        PathScope scope(ctx, std::string_view(key));
        const FieldInfo* field = type.FindField(key);
        // Fail must not return here, as `field` is dereferenced right after.
        if (!field) ctx.Fail(fmt::format("unknown field '{}' of type {}", key, type.name));
        // Limits are checked before read touches the object; that is what lets a refused value
        // leave the default in place.
        if (field->limits.Any()) {
            if (std::string problem = field->Problem(it.value()); !problem.empty()) {
                ctx.Report(problem + "; the default is kept");
                continue;
            }
            // A value that isn't an array skips the filter and goes to the normal read below.
            if (!field->limits.uniqueKey.empty() && it.value().is_array()) {
                field->read(object, KeepUniqueItems(it.value(), field->limits.uniqueKey, ctx), ctx);
                continue;
            }
        }
        field->read(object, it.value(), ctx);
    }
}

// nlohmann::json objects sort their keys, so the output is in alphabetical order, not in order of
// registration.
nlohmann::json TypeRegistry::WriteFields(const TypeInfo& type, const void* object) const {
    auto out = nlohmann::json::object();
    for (const auto& f : type.fields) out[f.name] = f.write(object);
    return out;
}

// ---- codec helpers ----

const char* JsonTypeName(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "an unsupported value";
    }
}

std::shared_ptr<Asset> LoadAssetForField(LoadContext& ctx, const std::string& name) {
    auto asset = ctx.Assets().TryLoad(name, &ctx);
    if (!asset) ctx.Fail(fmt::format("unknown asset '{}'", name));
    return asset;
}

SceneObject* ResolveObjectField(LoadContext& ctx, const LoadContext::Resolver& resolve, const std::string& path) {
    SceneObject* object = resolve(path);
    if (!object) ctx.Fail(fmt::format("no object '{}' in this file", path));
    return object;
}

Transform* TransformOf(SceneObject* object) { return object ? &object->GetTransform() : nullptr; }
// Unlike TransformOf, this needs a non-null object.
const std::string& ObjectNameOf(const SceneObject* object) { return object->Name(); }

std::string EnumTypeName(TypeRegistry& types, std::type_index type) {
    const EnumInfo* e = types.FindEnum(type);
    return e ? e->name : "enum";
}

// Accepts member names only; a number is refused even if it equals a member's value.
int ReadEnumValue(const nlohmann::json& j, std::type_index type, LoadContext& ctx) {
    const EnumInfo* e = ctx.Types().FindEnum(type);
    if (!e) ctx.Fail("enumeration type is not registered");
    if (!j.is_string()) ctx.Fail(fmt::format("expected a member name of {}, found {}", e->name, JsonTypeName(j)));
    const int* v = e->ValueOf(j.get<std::string>());
    if (!v) ctx.Fail(fmt::format("'{}' is not a member of {}", j.get<std::string>(), e->name));
    return *v;
}

// Writing has no LoadContext to take a registry from, so the global one is used. A value without a
// name is written as a plain integer.
nlohmann::json WriteEnumValue(int value, std::type_index type) {
    const EnumInfo* e = TypeRegistry::Global().FindEnum(type);
    if (e)
        if (const std::string* n = e->NameOf(value)) return *n;
    return value;
}

std::string RecordTypeName(TypeRegistry& types, std::type_index type) {
    const TypeInfo* t = types.Find(type);
    return t ? t->name : "record";
}

void ReadRecord(const nlohmann::json& j, void* object, std::type_index type, LoadContext& ctx) {
    const TypeInfo* t = ctx.Types().Find(type);
    // With no registered name to show, the message falls back on the compiler's own name for the
    // type.
    if (!t) ctx.Fail(fmt::format("field type {} is not registered", type.name()));
    ctx.Types().ReadFields(*t, object, j, ctx);
}

nlohmann::json WriteRecord(const void* object, std::type_index type) {
    const TypeInfo* t = TypeRegistry::Global().Find(type);
    return t ? TypeRegistry::Global().WriteFields(*t, object) : nlohmann::json(nullptr);
}

float ReadFloat(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail(std::string("expected a number, found ") + JsonTypeName(j));
    return j.get<float>();
}

// Needs exactly `count` elements and stores each as it is read. The callers here pass a local
// array, so a failure midway doesn't leave their target half written.
void ReadFloats(const nlohmann::json& j, float* out, int count, LoadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        ctx.Fail(fmt::format("expected an array of {} numbers, found {}", count, JsonTypeName(j)));
    for (int i = 0; i < count; ++i) {
        PathScope scope(ctx, static_cast<std::size_t>(i));
        out[i] = ReadFloat(j[static_cast<std::size_t>(i)], ctx);
    }
}

// Takes either an object with x, y, z and w, all four required, or an array of three Euler angles.
// Write produces the array form only.
void DataCodec<Quaternion>::Read(const nlohmann::json& j, Quaternion& out, LoadContext& ctx) {
    if (j.is_object()) {
        float x = 0, y = 0, z = 0, w = 1;
        for (auto [key, dst] : {std::pair{"x", &x}, {"y", &y}, {"z", &z}, {"w", &w}}) {
            if (!j.contains(key)) ctx.Fail(fmt::format("quaternion lacks '{}'", key));
            PathScope scope(ctx, std::string_view(key));
            *dst = ReadFloat(j.at(key), ctx);
        }
        // The constructor takes w first, unlike the order in which the parts are read.
        out = math::NormalizeQ(Quaternion(w, x, y, z));
        return;
    }
    float e[3];
    ReadFloats(j, e, 3, ctx);
    out = math::Euler(e[0], e[1], e[2]);
}

nlohmann::json DataCodec<Quaternion>::Write(const Quaternion& q) {
    Vector3 e = math::EulerAngles(q);
    return nlohmann::json::array({e.x, e.y, e.z});
}

void DataCodec<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Checking length and digits first means std::stoi below can neither throw nor stop early
        // at a stray character.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            ctx.Fail(fmt::format("'{}' is not a colour (#RRGGBB or #RRGGBBAA)", s));
        // Pair i starts at character 1 + 2 * i, after the '#'. In "#FF8000", byte(1) reads "80" at
        // index 3, which is 128 / 255, about 0.502.
        auto byte = [&](int i) { return static_cast<float>(std::stoi(s.substr(static_cast<std::size_t>(1 + 2 * i), 2), nullptr, 16)) / 255.0f; };
        out = Color(byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0f);
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.Fail(std::string("expected a colour [r,g,b(,a)] or \"#RRGGBB\", found ") + JsonTypeName(j));
    // Starts at 1 so that a three-number colour gets full alpha. Array components are used as
    // given, without the division by 255 that the text form has.
    float c[4] = {1, 1, 1, 1};
    ReadFloats(j, c, static_cast<int>(j.size()), ctx);
    out = Color(c[0], c[1], c[2], c[3]);
}

nlohmann::json DataCodec<Color>::Write(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

// Keys are gathered in a local vector and `out` is assigned last, so a bad keyframe leaves the old
// curve untouched. An empty array gives a curve built from no keys.
void DataCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx) {
    // [[time, value, inTangent?, outTangent?], ...] or [{"time":..,"value":..,...}, ...]
    if (!j.is_array()) ctx.Fail(std::string("expected an array of keyframes, found ") + JsonTypeName(j));
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < j.size(); ++i) {
        PathScope scope(ctx, i);
        const auto& k = j[i];
        Keyframe key;
        if (k.is_array()) {
            if (k.size() < 2 || k.size() > 4) ctx.Fail("a keyframe is [time, value, inTangent, outTangent]");
            // Tangents left out stay 0: [1, 5] becomes time 1, value 5 and two zero tangents.
            float v[4] = {0, 0, 0, 0};
            ReadFloats(k, v, static_cast<int>(k.size()), ctx);
            key = {v[0], v[1], v[2], v[3]};
        } else if (k.is_object()) {
            auto get = [&](const char* name, float fallback) {
                if (!k.contains(name)) return fallback;
                PathScope s(ctx, std::string_view(name));
                return ReadFloat(k.at(name), ctx);
            };
            // Checked before the reads, so the fallback of 0 ever applies only to the tangents.
            if (!k.contains("time") || !k.contains("value")) ctx.Fail("a keyframe needs 'time' and 'value'");
            key = {get("time", 0), get("value", 0), get("inTangent", 0), get("outTangent", 0)};
        } else {
            ctx.Fail(std::string("expected a keyframe, found ") + JsonTypeName(k));
        }
        keys.push_back(key);
    }
    out = AnimationCurve(std::move(keys));
}

// Writes the four-number form with both tangents, whichever form was read.
nlohmann::json DataCodec<AnimationCurve>::Write(const AnimationCurve& c) {
    auto a = nlohmann::json::array();
    for (const auto& k : c.Keys()) a.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return a;
}

} // namespace engine
