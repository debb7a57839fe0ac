/*
 * Turns the JSON catalogue into the Catalogue structure that the generator prints from.
 * Catalogue::Load() runs a one-shot Loader, which parses the file and fills _catalogue, keeping
 * context names and field types in two lookup members for the later steps. The order is fixed:
 * context names come first because entity types refer to them, then the types because component
 * fields resolve through them, then the contexts, and last the comparison across contexts. A
 * broken rule throws through Expect() and Fail(), so the first problem ends the load and no partly
 * filled catalogue is returned.
 */
#include "Catalogue.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ecsgen {

namespace {

using nlohmann::json;

// One entry of "types" in the form Resolve() needs. Either entityContext or cpp is filled, and an
// empty entityContext marks a plain type.
struct TypeEntry {
    std::string cpp;
    // Decides whether parameters and listener arguments are spelled "const T&" or plain "T"; it
    // has no effect on entity types.
    bool byReference = false;
    std::string entityContext;
};

// Holds the state of a single load. Load() moves the result out at its end, so an instance serves
// one call.
class Loader {
public:
    explicit Loader(std::filesystem::path file) : _file(std::move(file)) {}

    Catalogue Load() {
        json root = Parse();
        Expect(root.is_object(), "", "the catalogue must be a JSON object");
        CheckKeys(root, "", {"comment", "namespace", "types", "contexts"});
        _catalogue.gameNamespace = RequiredString(root, "", "namespace");
        Expect(IsIdentifier(_catalogue.gameNamespace), "/namespace", "not a C++ identifier");
        Expect(root.contains("contexts") && root["contexts"].is_array() && !root["contexts"].empty(), "/contexts",
               "a non-empty array of contexts is required");
        // Collected ahead of the contexts themselves, because LoadTypes() checks each "entity"
        // entry against this set.
        for (const json& context : root["contexts"]) _contextNames.insert(context.value("name", ""));
        Expect(root.contains("types") && root["types"].is_object(), "/types", "an object of field types is required");
        LoadTypes(root["types"]);
        // Walks by index rather than by element so that errors can name the position, for example
        // /contexts/1.
        for (std::size_t i = 0; i < root["contexts"].size(); ++i)
            _catalogue.contexts.push_back(LoadContext(root["contexts"][i], fmt::format("/contexts/{}", i)));
        // Needs all contexts in place, and must run before the move below empties _catalogue.
        CheckSharedTypes();
        // A member is not moved implicitly on return; without std::move the whole catalogue would
        // be copied.
        return std::move(_catalogue);
    }

private:
    // Reports an unreadable file and malformed JSON as separate CatalogueErrors, so the library's
    // parse_error does not leave this method.
    json Parse() {
        std::ifstream in(_file);
        if (!in) throw CatalogueError(fmt::format("{}: cannot open the catalogue", _file.string()));
        try {
            return json::parse(in);
        } catch (const json::parse_error& error) {
            throw CatalogueError(fmt::format("{}: malformed JSON: {}", _file.string(), error.what()));
        }
    }

    // The message reads "file: location: problem". The location is a slash-separated path of keys
    // and array positions, and the empty path of the root is shown as "/".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw CatalogueError(fmt::format("{}: {}: {}", _file.string(), where.empty() ? "/" : where, problem));
    }
    // The arguments are evaluated even when the condition holds, so a message must not read
    // something that exists only on success or only on failure. Since a failure throws, the lines
    // after a call may rely on its condition.
    void Expect(bool condition, const std::string& where, const std::string& problem) const {
        if (!condition) Fail(where, problem);
    }

    static bool IsIdentifier(const std::string& text) {
        // The cast to unsigned char is required: passing a negative char to the character
        // functions is undefined behaviour.
        if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) return false;
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    }

    // Rejects misspelled keys, which would otherwise be ignored as absent options. The caller must
    // have checked that the value is an object, since iterators over other JSON values have no
    // key().
    void CheckKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* key) { return it.key() == key; });
            Expect(known, where + "/" + it.key(), "unknown key");
        }
    }

    std::string RequiredString(const json& object, const std::string& where, const char* key) const {
        // Presence is checked before the read below, because operator[] on a const json object has
        // undefined behaviour for a missing key.
        Expect(object.contains(key), where, fmt::format("'{}' is required", key));
        Expect(object[key].is_string(), where + "/" + key, "must be a string");
        return object[key].get<std::string>();
    }

    // A missing key counts as false, but a present one must be a real boolean: 1 or "true" is an
    // error.
    bool OptionalBool(const json& object, const std::string& where, const char* key) const {
        if (!object.contains(key)) return false;
        Expect(object[key].is_boolean(), where + "/" + key, "must be true or false");
        return object[key].get<bool>();
    }

    // Works in two passes. The first stores every entry in _types and sets record bodies aside;
    // the second resolves the record fields, so a record may name a type that comes later in the
    // file. The saved pointers refer into the JSON tree owned by Load(), which outlives this call.
    void LoadTypes(const json& types) {
        // Records may use any plain type, so they are resolved once every entry is known.
        std::vector<std::pair<std::string, const json*>> records;
        for (auto it = types.begin(); it != types.end(); ++it) {
            const std::string where = "/types/" + it.key();
            const json& entry = it.value();
            Expect(entry.is_object(), where, "must be an object");
            CheckKeys(entry, where, {"cpp", "pass", "include", "forward", "enum", "record", "entity"});
            TypeEntry type;
            if (entry.contains("entity")) {
                type.entityContext = RequiredString(entry, where, "entity");
                // Resolve() builds the entity class name from this text, so an unknown context
                // would give a class that is not generated.
                Expect(_contextNames.count(type.entityContext) == 1, where + "/entity",
                       fmt::format("unknown context '{}'", type.entityContext));
            } else {
                type.cpp = RequiredString(entry, where, "cpp");
            }
            if (entry.contains("pass")) {
                std::string pass = RequiredString(entry, where, "pass");
                Expect(pass == "value" || pass == "ref", where + "/pass", "must be \"value\" or \"ref\"");
                type.byReference = pass == "ref";
            }
            if (entry.contains("include")) _catalogue.includes.push_back(RequiredString(entry, where, "include"));
            if (entry.contains("forward")) _catalogue.forwardDeclarations.push_back(RequiredString(entry, where, "forward"));
            if (OptionalBool(entry, where, "enum")) {
                // Types.h declares the enumeration inside the game namespace, so a qualified name
                // such as a::B is refused. An entity entry fails here too, as its cpp is empty.
                Expect(IsIdentifier(type.cpp), where + "/cpp", "an enumeration needs a plain name");
                _catalogue.enums.push_back(type.cpp);
            }
            if (entry.contains("record")) records.emplace_back(it.key(), &entry["record"]);
            _types[it.key()] = type;
        }
        for (const auto& [name, fields] : records) {
            const std::string where = "/types/" + name + "/record";
            // The name becomes that of a generated struct, so it must be unqualified; the empty
            // cpp of an entity entry is refused as well.
            Expect(IsIdentifier(_types[name].cpp), "/types/" + name + "/cpp", "a record needs a plain name");
            _catalogue.records.push_back({_types[name].cpp, LoadFields(*fields, where)});
        }
    }

    // Turns a type as written in a field into its C++ spellings. Containers recurse into their
    // element types, and the recursion ends at names found in _types. With an int entry whose cpp
    // is int, "list<int>" gives storage std::vector<int> and parameter const std::vector<int>&.
    FieldType Resolve(const std::string& name, const std::string& where) const {
        // Strips the opening prefix and the closing bracket: for "list<int>", 9 characters long,
        // prefix 5 leaves 3 characters, "int".
        auto inner = [&](std::size_t prefix) { return name.substr(prefix, name.size() - prefix - 1); };
        // back() is reached only after the prefix matched, so an empty name does not get that far.
        if (name.rfind("list<", 0) == 0 && name.back() == '>') {
            FieldType element = Resolve(inner(5), where);
            std::string cpp = "std::vector<" + element.cpp + ">";
            // The entity flag stays false even for a list of entities, because the generator would
            // otherwise append .Get() to the vector itself.
            return {name, cpp, "const " + cpp + "&", "const " + cpp + "&", false};
        }
        if (name.rfind("map<", 0) == 0 && name.back() == '>') {
            std::string pair = inner(4);
            // Splits at the first comma, so the value may be a map but the key may not.
            // "map<int,map<int,int>>" gives key "int" and value "map<int,int>".
            auto comma = pair.find(',');
            Expect(comma != std::string::npos, where, fmt::format("'{}' needs a key and a value type", name));
            FieldType key = Resolve(pair.substr(0, comma), where);
            FieldType value = Resolve(pair.substr(comma + 1), where);
            std::string cpp = "std::map<" + key.cpp + ", " + value.cpp + ">";
            return {name, cpp, "const " + cpp + "&", "const " + cpp + "&", false};
        }
        auto found = _types.find(name);
        if (found == _types.end()) Fail(where, fmt::format("unknown type '{}'", name));
        const TypeEntry& type = found->second;
        // Tested before byReference because such an entry has no cpp. The component stores an
        // EntityRef, while operations and listeners deal in raw pointers, which is why the entity
        // flag is true here.
        if (!type.entityContext.empty()) {
            std::string entity = type.entityContext + "Entity";
            return {name, "ecs::EntityRef<" + entity + ">", entity + "*", entity + "*", true};
        }
        if (type.byReference) return {name, type.cpp, "const " + type.cpp + "&", "const " + type.cpp + "&", false};
        return {name, type.cpp, type.cpp, type.cpp, false};
    }

    // Shared by components and records. Fields keep their order in the array, which is also the
    // order of the generated parameters.
    std::vector<Field> LoadFields(const json& fields, const std::string& where) const {
        Expect(fields.is_array(), where, "must be an array of \"name: type\" strings");
        std::vector<Field> result;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string at = fmt::format("{}/{}", where, i);
            Expect(fields[i].is_string(), at, "must be a \"name: type\" string");
            std::string text = fields[i].get<std::string>();
            // Spaces are dropped throughout, not just around the colon, so "slots: map<int, int>"
            // becomes "slots:map<int,int>" and the names passed to Resolve() contain none.
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            auto colon = text.find(':');
            Expect(colon != std::string::npos, at, fmt::format("'{}' is not \"name: type\"", fields[i].get<std::string>()));
            Field field{text.substr(0, colon), Resolve(text.substr(colon + 1), at)};
            Expect(IsIdentifier(field.name), at, fmt::format("field name '{}' is not a C++ identifier", field.name));
            // Compares with the earlier fields only, so the error points at the second occurrence.
            for (const Field& other : result)
                Expect(other.name != field.name, at, fmt::format("field '{}' appears twice", field.name));
            result.push_back(std::move(field));
        }
        return result;
    }

    // Builds the components first and runs the checks between them last, since an event or a
    // cleanup order may name a component that stands later in the array.
    Context LoadContext(const json& object, const std::string& where) {
        Expect(object.is_object(), where, "must be an object");
        CheckKeys(object, where, {"name", "eventFeature", "cleanupFeature", "components"});
        Context context;
        context.name = RequiredString(object, where, "name");
        Expect(IsIdentifier(context.name), where + "/name", "not a C++ identifier");
        if (object.contains("eventFeature")) context.eventFeature = RequiredString(object, where, "eventFeature");
        Expect(object.contains("components") && object["components"].is_array(), where + "/components",
               "an array of components is required");
        const json& components = object["components"];
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component component = LoadComponent(components[i], fmt::format("{}/components/{}", where, i));
            // The index is the position in the array, so moving a component in the catalogue
            // renumbers it and its neighbours.
            component.index = static_cast<int>(i);
            // Must come before the push_back, or the component would find itself.
            Expect(context.Find(component.name) == nullptr, fmt::format("{}/components/{}", where, i),
                   fmt::format("component '{}' appears twice in context '{}'", component.name, context.name));
            context.components.push_back(std::move(component));
        }
        if (object.contains("cleanupFeature")) {
            const json& feature = object["cleanupFeature"];
            const std::string at = where + "/cleanupFeature";
            Expect(feature.is_object(), at, "must be an object");
            CheckKeys(feature, at, {"name", "order"});
            context.cleanupFeature.name = RequiredString(feature, at, "name");
            Expect(feature.contains("order") && feature["order"].is_array(), at + "/order", "an array of names is required");
            for (const json& name : feature["order"]) {
                Expect(name.is_string(), at + "/order", "must hold component names");
                context.cleanupFeature.order.push_back(name.get<std::string>());
            }
        }
        CheckEvents(context, where);
        CheckCleanup(context, where);
        return context;
    }

    // Reads one component on its own; rules that involve other components are left to
    // CheckEvents() and CheckCleanup(). Without "fields", a component that is no listener becomes
    // a flag.
    Component LoadComponent(const json& object, const std::string& where) const {
        Expect(object.is_object(), where, "must be an object");
        CheckKeys(object, where, {"name", "type", "fields", "unique", "listener", "events", "cleanup", "index", "flagPrefix"});
        Component component;
        component.name = RequiredString(object, where, "name");
        Expect(IsIdentifier(component.name), where + "/name", "not a C++ identifier");
        component.typeName = object.contains("type") ? RequiredString(object, where, "type") : component.name + "Component";
        Expect(IsIdentifier(component.typeName), where + "/type", "not a C++ identifier");
        component.unique = OptionalBool(object, where, "unique");
        component.cleanup = OptionalBool(object, where, "cleanup");
        component.listener = OptionalBool(object, where, "listener");
        if (component.listener) {
            Expect(!object.contains("fields"), where + "/fields", "a listener component has no authored fields");
            // "Listener" alone has 8 characters, so the length test demands something in front of
            // it.
            Expect(component.name.size() > 8 && component.name.ends_with("Listener"), where + "/name",
                   "a listener component's name ends with Listener");
            component.interfaceName = "I" + component.name;
            // The field must be called "value": the generated entity and event system code reads
            // the listener list under that name.
            component.fields.push_back(
                {"value", {"list<" + component.interfaceName + ">", "std::vector<" + component.interfaceName + "*>",
                           "const std::vector<" + component.interfaceName + "*>&", "", false}});
        } else if (object.contains("fields")) {
            component.fields = LoadFields(object["fields"], where + "/fields");
            // An empty array would leave the component looking like a flag, so a flag has just one
            // spelling: no "fields" key.
            Expect(!component.fields.empty(), where + "/fields", "leave 'fields' out for a flag");
        }
        if (object.contains("flagPrefix")) {
            component.flagPrefix = RequiredString(object, where, "flagPrefix");
            // IsFlag() looks at listener and fields, so this has to follow the block that sets
            // them.
            Expect(component.IsFlag(), where + "/flagPrefix", "only flags have an accessor prefix");
            Expect(IsIdentifier(component.flagPrefix), where + "/flagPrefix", "not a C++ identifier");
        }
        if (object.contains("index")) {
            component.indexName = RequiredString(object, where, "index");
            // GetEntityWith and the index registration use fields[0] as the key, so a flag, with
            // no field, is refused too.
            Expect(component.fields.size() == 1, where + "/index", "an indexed component has exactly one field, the key");
        }
        if (object.contains("events")) {
            const json& events = object["events"];
            Expect(events.is_array(), where + "/events", "must be an array");
            for (std::size_t i = 0; i < events.size(); ++i) {
                const std::string at = fmt::format("{}/events/{}", where, i);
                Expect(events[i].is_string(), at, "must be \"self added\", \"self removed\", \"any added\" or \"any removed\"");
                std::string text = events[i].get<std::string>();
                Event event;
                // The first value is any, the second removed.
                if (text == "self added") event = {false, false};
                else if (text == "self removed") event = {false, true};
                else if (text == "any added") event = {true, false};
                else if (text == "any removed") event = {true, true};
                else Fail(at, fmt::format("unknown event '{}' (\"self added\", \"self removed\", \"any added\", \"any removed\")", text));
                for (const Event& other : component.events)
                    Expect(other.any != event.any || other.removed != event.removed, at, "the event appears twice");
                component.events.push_back(event);
            }
        }
        return component;
    }

    // Ties events and listener components together in both directions: each event needs its
    // listener component, and each listener component needs an event.
    void CheckEvents(const Context& context, const std::string& where) const {
        std::set<std::string> expectedListeners;
        for (const Component& component : context.components)
            for (const Event& event : component.events) {
                // Must spell the name exactly as EventInfo::ListenerComponent() does in the
                // generator. A component Health with "any removed" needs AnyHealthRemovedListener.
                std::string listener = std::string(event.any ? "Any" : "") + component.name +
                                       (event.removed ? "Removed" : "") + "Listener";
                const Component* found = context.Find(listener);
                Expect(found && found->listener, fmt::format("{}/components/{}/events", where, component.index),
                       fmt::format("the event needs a listener component '{}' in context '{}'", listener, context.name));
                expectedListeners.insert(listener);
            }
        for (const Component& component : context.components)
            if (component.listener)
                Expect(expectedListeners.count(component.name) == 1, fmt::format("{}/components/{}", where, component.index),
                       fmt::format("listener component '{}' belongs to no event", component.name));
        // The event systems are added to a feature of this name, and the generator leaves the
        // feature out when the name is empty.
        Expect(expectedListeners.empty() || !context.eventFeature.empty(), where,
               "a context with events needs an 'eventFeature' name");
    }

    void CheckCleanup(const Context& context, const std::string& where) const {
        std::vector<std::string> marked;
        for (const Component& component : context.components)
            if (component.cleanup) marked.push_back(component.name);
        // Sorts a copy, because the authored order decides the order in which the cleanup systems
        // are added.
        std::vector<std::string> ordered = context.cleanupFeature.order;
        std::sort(marked.begin(), marked.end());
        std::sort(ordered.begin(), ordered.end());
        // Equal sorted lists catch a missing, foreign or repeated name at once. Two empty lists
        // match, so a context without cleanup needs no feature.
        Expect(marked == ordered, where + "/cleanupFeature",
               "the order must list every component marked \"cleanup\" once, and nothing else");
    }

    // A type registered in several contexts must be the same type in each.
    void CheckSharedTypes() const {
        std::map<std::string, std::pair<const Context*, const Component*>> seen;
        for (const Context& context : _catalogue.contexts)
            for (const Component& component : context.components) {
                // emplace() keeps the first occurrence, and every later one is compared with that.
                // The stored pointers stay valid because the contexts no longer change.
                auto [it, added] = seen.emplace(component.typeName, std::make_pair(&context, &component));
                if (added) continue;
                const Component& first = *it->second.second;
                bool same = first.fields.size() == component.fields.size() &&
                            std::equal(first.fields.begin(), first.fields.end(), component.fields.begin(),
                                       [](const Field& a, const Field& b) { return a.name == b.name && a.type.cpp == b.type.cpp; });
                // Components.h defines a shared type once, from its first occurrence, so a
                // differing later one would silently get the wrong fields. The context's position
                // is derived from its address in the vector.
                Expect(same && first.listener == component.listener,
                       fmt::format("/contexts/{}/components/{}", &context - _catalogue.contexts.data(), component.index),
                       fmt::format("'{}' is also a component of context '{}' with other fields", component.typeName,
                                   it->second.first->name));
            }
    }

    std::filesystem::path _file;
    Catalogue _catalogue;
    // Filled before the types are read.
    std::set<std::string> _contextNames;
    // Keyed by the name used in the catalogue, not by the C++ spelling.
    std::map<std::string, TypeEntry> _types;
};

} // namespace

// Compares the exact name, not typeName, and gives null when there is no match. The pointer refers
// into the components vector, so adding a component may invalidate it.
const Component* Context::Find(const std::string& componentName) const {
    for (const Component& component : components)
        if (component.name == componentName) return &component;
    return nullptr;
}

Catalogue Catalogue::Load(const std::filesystem::path& file) { return Loader(file).Load(); }

} // namespace ecsgen
