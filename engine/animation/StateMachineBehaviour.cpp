/*
 * Keeps one process-wide table of state behaviour types and uses it to copy, read and write
 * behaviours through a base pointer. Registration fills the table by name, for files, and by C++
 * type, for live objects, so it must come before the first load or clone. Reading also needs the
 * name in the context's type registry, which describes the fields.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include <fmt/format.h>

namespace engine {

namespace {
struct TypeTable {
    std::map<std::string, StateMachineBehaviour::TypeEntry> byName;
    std::map<std::type_index, std::string> names;
};
// The function-local static is built on first use, so types can be added even while other source
// files run their static initializers.
TypeTable& Table() {
    static TypeTable table;
    return table;
}
} // namespace

void StateMachineBehaviour::AddType(std::type_index type, TypeEntry entry) {
    TypeTable& t = Table();
    t.names[type] = entry.name;
    std::string name = entry.name;
    t.byName[name] = std::move(entry);
}

const StateMachineBehaviour::TypeEntry* StateMachineBehaviour::FindType(const std::string& name) {
    auto it = Table().byName.find(name);
    return it == Table().byName.end() ? nullptr : &it->second;
}

const StateMachineBehaviour::TypeEntry* StateMachineBehaviour::FindType(std::type_index type) {
    auto it = Table().names.find(type);
    return it == Table().names.end() ? nullptr : FindType(it->second);
}

// The lookup uses the exact dynamic type: a class derived from a registered one but not registered
// itself gives null, not a sliced copy.
std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Clone() const {
    const TypeEntry* entry = FindType(typeid(*this));
    return entry ? entry->clone(*this) : nullptr;
}

void DataCodec<std::shared_ptr<StateMachineBehaviour>>::Read(const nlohmann::json& j,
                                                             std::shared_ptr<StateMachineBehaviour>& out,
                                                             LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("a state behaviour needs a \"type\" naming a registered state behaviour");
    std::string name = j["type"].get<std::string>();
    const StateMachineBehaviour::TypeEntry* entry = StateMachineBehaviour::FindType(name);
    const TypeInfo* info = ctx.Types().Find(name);
    if (!entry || !info) {
        PathScope scope(ctx, std::string_view("type"));
        ctx.Fail(fmt::format("unknown state behaviour type '{}'", name));
    }
    out = entry->make();
    // make() leaves the private name empty, so it is stored here for TypeName and Write.
    out->_typeName = name;
    ctx.Types().ReadFields(*info, entry->fields(out.get()), j, ctx, {"type"});
}

nlohmann::json
DataCodec<std::shared_ptr<StateMachineBehaviour>>::Write(const std::shared_ptr<StateMachineBehaviour>& v) {
    if (!v) return nullptr;
    const StateMachineBehaviour& behaviour = *v;
    const StateMachineBehaviour::TypeEntry* entry = StateMachineBehaviour::FindType(typeid(behaviour));
    const TypeInfo* info = entry ? TypeRegistry::Global().Find(entry->name) : nullptr;
    // A type without an entry or type info is written without its fields, as an object holding
    // only "type".
    nlohmann::json out =
        info ? TypeRegistry::Global().WriteFields(*info, entry->fields(v.get())) : nlohmann::json::object();
    out["type"] = v->TypeName();
    return out;
}

} // namespace engine
