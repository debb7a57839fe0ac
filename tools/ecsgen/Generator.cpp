#include "Generator.h"

#include <set>
#include <vector>

#include <fmt/format.h>

namespace ecsgen {

namespace {

// ---- names ----------------------------------------------------------------------------------------

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string UpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string EntityType(const Context& c) { return c.name + "Entity"; }
std::string ContextType(const Context& c) { return c.name + "Context"; }
std::string MatcherType(const Context& c) { return c.name + "Matcher"; }
std::string LookupType(const Context& c) { return c.name + "ComponentsLookup"; }
std::string IndexConstant(const Context& c, const Component& component) {
    return LookupType(c) + "::" + component.name;
}
std::string ParamName(const Field& field) { return "new" + UpperFirst(field.name); }
std::string Accessor(const Component& component) { return LowerFirst(component.name); }
std::string FlagAccessor(const Component& component) { return component.flagPrefix + component.name; }
std::string SharedFlag(const Component& component) { return LowerFirst(component.name) + "Component"; }

// "entity->hasX()" or, for flags, "entity->isX()".
std::string Holds(const Component& component, const std::string& entity) {
    return component.IsFlag() ? entity + "->" + FlagAccessor(component) + "()"
                              : entity + "->has" + component.name + "()";
}

std::string Parameters(const Component& component) {
    std::string text;
    for (const Field& field : component.fields)
        text += (text.empty() ? "" : ", ") + field.type.param + " " + ParamName(field);
    return text;
}

std::string Arguments(const Component& component) {
    std::string text;
    for (const Field& field : component.fields) text += (text.empty() ? "" : ", ") + ParamName(field);
    return text;
}

struct EventInfo {
    const Context* context;
    const Component* component;
    Event event;

    std::string Stem() const {
        return std::string(event.any ? "Any" : "") + component->name + (event.removed ? "Removed" : "");
    }
    std::string ListenerComponent() const { return Stem() + "Listener"; }
    std::string Interface() const { return "I" + ListenerComponent(); }
    std::string Operation() const { return "On" + Stem(); }
    std::string System() const { return Stem() + "EventSystem"; }
    // Removed operations take only the entity; the others also the fields.
    bool PassesFields() const { return !event.removed; }
};

// Every event of a context, in feature order: component index order, additions before removals.
std::vector<EventInfo> EventsOf(const Context& context) {
    std::vector<EventInfo> events;
    for (const Component& component : context.components)
        for (bool removed : {false, true})
            for (const Event& event : component.events)
                if (event.removed == removed) events.push_back({&context, &component, event});
    return events;
}

std::string ListenerSignature(const EventInfo& info) {
    std::string text = EntityType(*info.context) + "* entity";
    if (info.PassesFields())
        for (const Field& field : info.component->fields) text += ", " + field.type.argument + " " + field.name;
    return text;
}

// Field values read from `component` at the time of the call.
std::string ListenerArguments(const EventInfo& info) {
    std::string text = "entity";
    if (info.PassesFields())
        for (const Field& field : info.component->fields)
            text += ", component->" + field.name + (field.type.entity ? ".Get()" : "");
    return text;
}

// ---- text -----------------------------------------------------------------------------------------

class Code {
public:
    template <typename... Args> Code& operator()(fmt::format_string<Args...> format, Args&&... args) {
        _text += fmt::format(format, std::forward<Args>(args)...);
        _text += '\n';
        return *this;
    }
    Code& operator()() {
        _text += '\n';
        return *this;
    }
    Code& Raw(const std::string& text) {
        _text += text;
        return *this;
    }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace

Generator::Generator(const Catalogue& catalogue, std::string sourceName)
    : _catalogue(catalogue), _sourceName(std::move(sourceName)) {}

std::map<std::string, std::string> Generator::Generate() const {
    std::map<std::string, std::string> files;
#define ECSGEN_OUTPUT(name, make) files.emplace(name, make());
#include "OutputFiles.def"
#undef ECSGEN_OUTPUT
    return files;
}

std::string Generator::Banner() const {
    return fmt::format("// generated — do not edit. Made by tools/ecsgen from {}; change the catalogue instead.\n",
                       _sourceName);
}

// ---- Types.h --------------------------------------------------------------------------------------

std::string Generator::TypesHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// The types the components refer to: declared here, defined by their owners.")();
    code("#include <cstdint>")("#include <functional>")("#include <map>")("#include <vector>")();
    code("#include \"ecs/EntityRef.h\"")("#include \"engine/math/Math.h\"");
    std::set<std::string> includes(_catalogue.includes.begin(), _catalogue.includes.end());
    for (const std::string& include : includes) code("#include \"{}\"", include);
    code();
    std::vector<std::string> local;
    for (const std::string& name : _catalogue.forwardDeclarations) {
        auto split = name.rfind("::");
        if (split == std::string::npos) {
            local.push_back(name);
            continue;
        }
        code("namespace {} {{ class {}; }}", name.substr(0, split), name.substr(split + 2));
    }
    code()("namespace {} {{", _catalogue.gameNamespace)();
    for (const Context& context : _catalogue.contexts) code("class {};", EntityType(context));
    for (const std::string& name : local) code("class {};", name);
    code();
    code("// Enumerations of the game; their owners define them with the same underlying type.");
    for (const std::string& name : _catalogue.enums) code("enum class {} : std::int32_t;", name);
    code();
    for (const Context& context : _catalogue.contexts)
        for (const Component& component : context.components)
            if (component.listener) code("class {};", component.interfaceName);
    for (const Record& record : _catalogue.records) {
        code()("struct {} {{", record.name);
        for (const Field& field : record.fields) code("    {} {}{{}};", field.type.cpp, field.name);
        code("    bool operator==(const {}&) const = default;", record.name);
        code("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- Components.h ---------------------------------------------------------------------------------

std::string Generator::ComponentsHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Component types. A type registered in several contexts is defined once.")();
    code("#include \"ecs/IComponent.h\"")("#include \"ecsgen/Types.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    std::set<std::string> done;
    for (const Context& context : _catalogue.contexts)
        for (const Component& component : context.components) {
            if (!done.insert(component.typeName).second) continue;
            std::string where;
            for (const Context& other : _catalogue.contexts)
                if (const Component* same = other.Find(component.name); same && same->typeName == component.typeName)
                    where += fmt::format("{}{} {}", where.empty() ? "" : ", ", other.name, same->index);
            code()("// {}", where);
            if (component.fields.empty()) {
                code("struct {} final : ecs::IComponent {{}};", component.typeName);
                continue;
            }
            code("struct {} final : ecs::IComponent {{", component.typeName);
            for (const Field& field : component.fields) code("    {} {}{{}};", field.type.cpp, field.name);
            code("}};");
        }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- ComponentsLookup -----------------------------------------------------------------------------

std::string Generator::LookupHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Component indices per context: one constant per component (its row), the row count, and the")
        ("// names and types in row order.")();
    code("#include <array>")("#include <string_view>")("#include <typeindex>")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        code()("struct {} {{", LookupType(context));
        for (const Component& component : context.components)
            code("    static constexpr int {} = {};", component.name, component.index);
        code()("    static constexpr int TotalComponents = {};", context.components.size());
        code("    static constexpr std::array<std::string_view, TotalComponents> componentNames{{{{");
        for (const Component& component : context.components) code("        \"{}\",", component.name);
        code("    }}}};");
        code("    static const std::array<std::type_index, TotalComponents> componentTypes;");
        code("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

std::string Generator::LookupSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/ComponentsLookup.h\"")()("#include <typeinfo>")()("#include \"ecsgen/Components.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        code()("const std::array<std::type_index, {0}::TotalComponents> {0}::componentTypes{{{{", LookupType(context));
        // Qualified: inside the class scope the bare name may be the index constant of the same name.
        for (const Component& component : context.components)
            code("    typeid(::{}::{}),", _catalogue.gameNamespace, component.typeName);
        code("}}}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- Matchers -------------------------------------------------------------------------------------

std::string Generator::MatchersHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Cached single-component matchers per context (made on first read, never released), and all-of /")
        ("// any-of forwarding to the framework with the context's component names attached.")();
    code("#include <initializer_list>")()("#include \"ecs/Matcher.h\"")("#include \"ecsgen/ComponentsLookup.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        code()("class {} {{", MatcherType(context))("public:");
        code("    static ecs::Matcher AllOf(std::initializer_list<int> indices);");
        code("    static ecs::Matcher AllOf(std::initializer_list<ecs::Matcher> matchers);");
        code("    static ecs::Matcher AnyOf(std::initializer_list<int> indices);");
        code("    static ecs::Matcher AnyOf(std::initializer_list<ecs::Matcher> matchers);")();
        for (const Component& component : context.components)
            code("    static const ecs::Matcher& {}();", component.name);
        code("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

std::string Generator::MatchersSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/Matchers.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string type = MatcherType(context);
        const std::string names = LookupType(context) + "::componentNames";
        code()("namespace {{")();
        code("ecs::Matcher Named{}(ecs::Matcher matcher) {{", context.name);
        code("    matcher.SetComponentNames({});", names)("    return matcher;")("}}")();
        code("}} // namespace")();
        for (const char* kind : {"AllOf", "AnyOf"})
            for (const char* argument : {"std::initializer_list<int> indices", "std::initializer_list<ecs::Matcher> matchers"}) {
                const bool indices = std::string(argument).find("int>") != std::string::npos;
                code("ecs::Matcher {}::{}({}) {{", type, kind, argument);
                code("    return Named{}(ecs::Matcher::{}({}));", context.name, kind, indices ? "indices" : "matchers");
                code("}}")();
            }
        for (const Component& component : context.components) {
            code("const ecs::Matcher& {}::{}() {{", type, component.name);
            code("    static const ecs::Matcher matcher = Named{}(ecs::Matcher::AllOf({{{}}}));", context.name,
                 IndexConstant(context, component));
            code("    return matcher;")("}}")();
        }
    }
    code("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- Listeners.h ----------------------------------------------------------------------------------

std::string Generator::ListenersHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Listener interfaces, one operation each. The first argument is the entity whose component changed;")
        ("// added operations also get the component's fields, read when the listener is called.")();
    code("#include \"ecsgen/Types.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts)
        for (const EventInfo& info : EventsOf(context)) {
            code()("class {} {{", info.Interface())("public:");
            code("    virtual ~{}() = default;", info.Interface());
            code("    virtual void {}({}) = 0;", info.Operation(), ListenerSignature(info));
            code("}};");
        }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- Entities -------------------------------------------------------------------------------------

std::string Generator::EntitiesHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Entity types with typed accessors for every component of their context.")
        ("// Add/Replace take a component object from the pool, assign every field and add or replace it; a")
        ("// replacement counts as an addition for collectors. Flags share one field-less instance per type.")();
    code("#include <vector>")()("#include \"ecs/Entity.h\"")("#include \"ecsgen/Components.h\"")
        ("#include \"ecsgen/ComponentsLookup.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string lookup = LookupType(context);
        code()("class {} : public ecs::Entity {{", EntityType(context))("public:");
        for (const Component& component : context.components) {
            const std::string index = lookup + "::" + component.name;
            code("    // {}", component.name);
            if (component.IsFlag()) {
                code("    inline static {} {}{{}};", component.typeName, SharedFlag(component));
                code("    bool {}() const {{ return HasComponent({}); }}", FlagAccessor(component), index);
                code("    void {}(bool value);", FlagAccessor(component));
                continue;
            }
            code("    {0}* {1}() const {{ return static_cast<{0}*>(GetComponent({2})); }}", component.typeName,
                 Accessor(component), index);
            code("    bool has{}() const {{ return HasComponent({}); }}", component.name, index);
            code("    void Add{}({});", component.name, Parameters(component));
            code("    void Replace{}({});", component.name, Parameters(component));
            code("    void Remove{}();", component.name);
            if (component.listener) {
                code("    void Add{}({}* value);", component.name, component.interfaceName);
                code("    void Remove{}({}* value, bool removeComponentWhenEmpty = true);", component.name,
                     component.interfaceName);
            }
        }
        code("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

std::string Generator::EntitiesSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/Entities.h\"")()("#include <algorithm>")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        const std::string lookup = LookupType(context);
        for (const Component& component : context.components) {
            const std::string index = lookup + "::" + component.name;
            code()("// {} {}", context.name, component.name)();
            if (component.IsFlag()) {
                code("void {}::{}(bool value) {{", entity, FlagAccessor(component));
                code("    if (value == {}()) return;", FlagAccessor(component));
                code("    if (!value) {{")("        RemoveComponent({});", index)("        return;")("    }}");
                code("    std::vector<ecs::IComponent*>& pool = GetComponentPool({});", index);
                code("    ecs::IComponent* component = &{};", SharedFlag(component));
                code("    if (!pool.empty()) {{")("        component = pool.back();")("        pool.pop_back();")("    }}");
                code("    AddComponent({}, component);", index)("}}");
                continue;
            }
            for (const char* operation : {"Add", "Replace"}) {
                code("void {}::{}{}({}) {{", entity, operation, component.name, Parameters(component));
                code("    auto* component = CreateComponent<{}>({});", component.typeName, index);
                for (const Field& field : component.fields) code("    component->{} = {};", field.name, ParamName(field));
                code("    {}Component({}, component);", operation, index)("}}")();
            }
            code("void {}::Remove{}() {{ RemoveComponent({}); }}", entity, component.name, index);
            if (!component.listener) continue;
            code()("void {}::Add{}({}* value) {{", entity, component.name, component.interfaceName);
            code("    std::vector<{}*> listeners;", component.interfaceName);
            code("    if (has{}()) listeners = {}()->value;", component.name, Accessor(component));
            code("    listeners.push_back(value);")("    Replace{}(listeners);", component.name)("}}")();
            code("void {}::Remove{}({}* value, bool removeComponentWhenEmpty) {{", entity, component.name,
                 component.interfaceName);
            code("    std::vector<{}*> listeners = {}()->value;", component.interfaceName, Accessor(component));
            code("    auto found = std::find(listeners.begin(), listeners.end(), value);");
            code("    if (found != listeners.end()) listeners.erase(found);");
            code("    if (removeComponentWhenEmpty && listeners.empty())")("        Remove{}();", component.name);
            code("    else")("        Replace{}(listeners);", component.name)("}}");
        }
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- Contexts -------------------------------------------------------------------------------------

std::string Generator::ContextsHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// The contexts, their accessors for unique components and index lookups, and the Contexts holder.")
        ("// Unique accessors read the context's group of the component: null when no entity holds it, an")
        ("// error when several do.")();
    code("#include <array>")("#include <string_view>")()("#include \"ecs/PrimaryEntityIndex.h\"")
        ("#include \"ecs/TypedContext.h\"")("#include \"ecs/TypedGroup.h\"")("#include \"ecsgen/Entities.h\"")
        ("#include \"ecsgen/Matchers.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        code()("class {} final : public ecs::TypedContext<{}> {{", ContextType(context), entity)("public:");
        code("    {}();", ContextType(context));
        for (const Component& component : context.components) {
            if (!component.unique) continue;
            const std::string x = Accessor(component);
            code()("    // {}", component.name);
            code("    {}* {}Entity() const {{ return _{}Group.GetSingleEntity(); }}", entity, x, x);
            if (component.IsFlag()) {
                code("    bool {}() const {{ return {}Entity() != nullptr; }}", FlagAccessor(component), x);
                code("    void {}(bool value);", FlagAccessor(component));
                continue;
            }
            code("    {}* {}() const;", component.typeName, x);
            code("    bool has{}() const {{ return {}Entity() != nullptr; }}", component.name, x);
            code("    {}* Set{}({});", entity, component.name, Parameters(component));
            code("    void Replace{}({});", component.name, Parameters(component));
            code("    // Destroys the entity that holds it.");
            code("    void Remove{}();", component.name);
        }
        bool indexed = false;
        for (const Component& component : context.components) {
            if (component.indexName.empty()) continue;
            if (!indexed) code()("    // Primary index lookups: the entity bound to the key, or null.");
            indexed = true;
            const Field& key = component.fields[0];
            code("    {}* GetEntityWith{}({} {}) const;", entity, component.indexName, key.type.param,
                 LowerFirst(component.indexName));
        }
        code()("private:");
        for (const Component& component : context.components)
            if (component.unique) code("    ecs::TypedGroup<{}> _{}Group;", entity, Accessor(component));
        for (const Component& component : context.components)
            if (!component.indexName.empty())
                code("    mutable ecs::PrimaryEntityIndex<{}, {}>* _{}Index = nullptr;", entity, component.fields[0].type.cpp,
                     LowerFirst(component.indexName));
        code("}};");
    }

    code()("class Contexts final {{")("public:");
    for (const Context& context : _catalogue.contexts)
        for (const Component& component : context.components)
            if (!component.indexName.empty())
                code("    static constexpr std::string_view {0} = \"{0}\";", component.indexName);
    code()("    // The process-wide holder: made on first read, never replaced.");
    code("    static Contexts& sharedInstance();")();
    code("    Contexts();")("    Contexts(const Contexts&) = delete;")("    Contexts& operator=(const Contexts&) = delete;")();
    for (const Context& context : _catalogue.contexts) code("    {} {};", ContextType(context), LowerFirst(context.name));
    code("    const std::array<ecs::Context*, {}> allContexts;", _catalogue.contexts.size())();
    code("    // Registers the primary entity indices; run once by the constructor.");
    code("    void InitializeEntityIndices();");
    code("    // Resets every context: all entities destroyed, numbering restarted.");
    code("    void Reset();");
    code("}};");
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// Contexts.cpp, step by step: per context its constructor, unique accessors and index lookups, then the
// Contexts holder.

namespace {

void ContextConstructor(Code& code, const Context& context) {
    const std::string type = ContextType(context);
    const std::string lookup = LookupType(context);
    code()("{}::{}()", type, type);
    code("    : ecs::TypedContext<{}>({}::TotalComponents, 0, {{\"{}\", {}::componentNames, {}::componentTypes}}) {{",
         EntityType(context), lookup, context.name, lookup, lookup);
    for (const Component& component : context.components)
        if (component.unique)
            code("    _{}Group = GetGroup({}::{}());", Accessor(component), MatcherType(context), component.name);
    code("}}");
}

// A unique flag: setting it makes an entity holding it, clearing it destroys that entity.
void UniqueFlagSetter(Code& code, const Context& context, const Component& component) {
    code()("void {}::{}(bool value) {{", ContextType(context), FlagAccessor(component));
    code("    {}* entity = {}Entity();", EntityType(context), Accessor(component));
    code("    if (value == (entity != nullptr)) return;");
    code("    if (value)")("        CreateEntity()->{}(true);", FlagAccessor(component));
    code("    else")("        entity->Destroy();")("}}");
}

void UniqueValueAccessors(Code& code, const Context& context, const Component& component,
                          const std::string& gameNamespace) {
    const std::string type = ContextType(context);
    const std::string entity = EntityType(context);
    const std::string x = Accessor(component);
    code()("{}* {}::{}() const {{", component.typeName, type, x);
    code("    {}* entity = {}Entity();", entity, x)("    return entity ? entity->{}() : nullptr;", x)("}}");
    code()("{}* {}::Set{}({}) {{", entity, type, component.name, Parameters(component));
    code("    if (has{}())", component.name);
    code("        ecs::Misuse(\"Could not set {}!\\n\" + ToString() + \" already has an entity with {}.{}!\",",
         component.name, gameNamespace, component.typeName);
    code("                                \"You should check if the context already has a {}Entity before setting it or use "
         "context.Replace{}().\");",
         x, component.name);
    code("    {}* entity = CreateEntity();", entity);
    code("    entity->Add{}({});", component.name, Arguments(component))("    return entity;")("}}");
    code()("void {}::Replace{}({}) {{", type, component.name, Parameters(component));
    code("    {}* entity = {}Entity();", entity, x);
    code("    if (entity)")("        entity->Replace{}({});", component.name, Arguments(component));
    code("    else")("        Set{}({});", component.name, Arguments(component))("}}");
    code()("void {}::Remove{}() {{", type, component.name);
    code("    {}* entity = {}Entity();", entity, x);
    code("    if (!entity)");
    code("        ecs::Misuse(\"Could not remove {}!\\n\" + ToString() + \" has no entity with {}.{}!\",",
         component.name, gameNamespace, component.typeName);
    code("                                \"You should check if the context has a {}Entity before removing it.\");", x);
    code("    entity->Destroy();")("}}");
}

// The index is looked up by name on first use and kept.
void IndexLookup(Code& code, const Context& context, const Component& component) {
    const Field& key = component.fields[0];
    const std::string member = "_" + LowerFirst(component.indexName) + "Index";
    code()("{}* {}::GetEntityWith{}({} {}) const {{", EntityType(context), ContextType(context), component.indexName,
           key.type.param, LowerFirst(component.indexName));
    code("    if (!{})", member);
    code("        {} = &static_cast<ecs::PrimaryEntityIndex<{}, {}>&>(GetEntityIndex(Contexts::{}));", member,
         EntityType(context), key.type.cpp, component.indexName);
    code("    return {}->GetEntity({});", member, LowerFirst(component.indexName))("}}");
}

void IndexRegistration(Code& code, const Context& context, const Component& component) {
    const std::string member = LowerFirst(context.name);
    const Field& key = component.fields[0];
    code("    {}.AddEntityIndex(std::make_unique<ecs::PrimaryEntityIndex<{}, {}>>(", member, EntityType(context),
         key.type.cpp);
    code("        std::string({}), {}.GetGroup({}::{}()),", component.indexName, member, MatcherType(context),
         component.name);
    code("        []({}* entity, ecs::IComponent* component) {{", EntityType(context));
    code("            return (component ? static_cast<{}*>(component) : entity->{}())->{};", component.typeName,
         Accessor(component), key.name);
    code("        }}));");
}

void ContextsHolder(Code& code, const Catalogue& catalogue) {
    code()("Contexts& Contexts::sharedInstance() {{");
    code("    // Never freed: systems anywhere may still refer to it while the process ends.");
    code("    static Contexts* instance = new Contexts();")("    return *instance;")("}}");
    std::string all;
    for (const Context& context : catalogue.contexts) all += (all.empty() ? "&" : ", &") + LowerFirst(context.name);
    code()("Contexts::Contexts() : allContexts{{{{{}}}}} {{ InitializeEntityIndices(); }}", all);
    code()("void Contexts::InitializeEntityIndices() {{");
    for (const Context& context : catalogue.contexts)
        for (const Component& component : context.components)
            if (!component.indexName.empty()) IndexRegistration(code, context, component);
    code("}}");
    code()("void Contexts::Reset() {{")("    for (ecs::Context* context : allContexts) context->Reset();")("}}");
}

} // namespace

std::string Generator::ContextsSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/Contexts.h\"")()("#include <memory>")("#include <string>")()("#include \"ecs/EcsException.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        ContextConstructor(code, context);
        for (const Component& component : context.components) {
            if (!component.unique) continue;
            if (component.IsFlag())
                UniqueFlagSetter(code, context, component);
            else
                UniqueValueAccessors(code, context, component, _catalogue.gameNamespace);
        }
        for (const Component& component : context.components)
            if (!component.indexName.empty()) IndexLookup(code, context, component);
    }
    ContextsHolder(code, _catalogue);
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- event systems --------------------------------------------------------------------------------

std::string Generator::EventSystemsHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Listener event systems and their features. Each runs when its component was added (or replaced) or")
        ("// removed, copies the listener list into a reused buffer and calls the listeners in list order, so a")
        ("// listener may register or unregister (itself too) during its call. Field values are read from the")
        ("// entity right before each call; when an earlier listener removed the component, the remaining")
        ("// listeners of that entity are not called for it.")();
    code("#include <vector>")()("#include \"ecs/Feature.h\"")("#include \"ecs/ReactiveSystem.h\"")
        ("#include \"ecsgen/Contexts.h\"")("#include \"ecsgen/Listeners.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        for (const EventInfo& info : EventsOf(context)) {
            code()("class {} final : public ecs::ReactiveSystem<{}> {{", info.System(), entity)("public:");
            code("    explicit {}(Contexts& contexts);", info.System());
            code("    using ecs::ReactiveSystem<{}>::Execute;", entity)();
            code("protected:")("    bool Filter({}* entity) override;", entity);
            code("    void Execute(std::vector<{}*>& entities) override;", entity)();
            code("private:");
            if (info.event.any) {
                code("    ecs::TypedGroup<{}> _listeners;", entity);
                code("    std::vector<{}*> _entityBuffer;", entity);
            }
            code("    std::vector<{}*> _listenerBuffer;", info.Interface())("}};");
        }
        if (context.eventFeature.empty()) continue;
        code()("class {} final : public ecs::Feature {{", context.eventFeature)("public:");
        code("    explicit {}(Contexts& contexts);", context.eventFeature)("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

std::string Generator::EventSystemsSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/EventSystems.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        const std::string member = "contexts." + LowerFirst(context.name);
        const std::string matcher = MatcherType(context);
        for (const EventInfo& info : EventsOf(context)) {
            const Component& component = *info.component;
            const std::string listenerAccessor = LowerFirst(info.ListenerComponent());
            code()("{}::{}(Contexts& contexts)", info.System(), info.System());
            code("    : ReactiveSystem({}, {}::{}().{}())", member, matcher, component.name,
                 info.event.removed ? "Removed" : "Added");
            if (info.event.any) code("    , _listeners({}.GetGroup({}::{}()))", member, matcher, info.ListenerComponent());
            code("{{}}")();

            code("bool {}::Filter({}* entity) {{", info.System(), entity);
            std::string holds = Holds(component, "entity");
            std::string filter = info.event.removed ? "!" + holds : holds;
            if (!info.event.any) filter += " && entity->has" + info.ListenerComponent() + "()";
            code("    return {};", filter)("}}")();

            const bool reads = info.PassesFields() && !component.fields.empty();
            const bool checkStillHeld = info.PassesFields();
            code("void {}::Execute(std::vector<{}*>& entities) {{", info.System(), entity);
            code("    for ({}* entity : entities) {{", entity);
            std::string indent = "        ";
            std::string owner = "entity";
            if (info.event.any) {
                code("        _listeners.GetEntities(_entityBuffer);");
                code("        for ({}* listenerEntity : _entityBuffer) {{", entity);
                if (checkStillHeld) code("            if (!{}) break;", holds);
                indent = "            ";
                owner = "listenerEntity";
            }
            code("{}if (!{}->has{}()) continue;", indent, owner, info.ListenerComponent());
            code("{}const auto& listeners = {}->{}()->value;", indent, owner, listenerAccessor);
            code("{}_listenerBuffer.assign(listeners.begin(), listeners.end());", indent);
            code("{}for ({}* listener : _listenerBuffer) {{", indent, info.Interface());
            if (checkStillHeld) code("{}    if (!{}) break;", indent, holds);
            if (reads) code("{}    const auto* component = entity->{}();", indent, Accessor(component));
            code("{}    listener->{}({});", indent, info.Operation(), ListenerArguments(info));
            code("{}}}", indent);
            if (info.event.any) code("        }}");
            code("    }}")("}}");
        }
        if (context.eventFeature.empty()) continue;
        code()("{0}::{0}(Contexts& contexts) : ecs::Feature(\"{0}\") {{", context.eventFeature);
        for (const EventInfo& info : EventsOf(context)) code("    Add<{}>(contexts);", info.System());
        code("}}");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- cleanup systems ------------------------------------------------------------------------------

std::string Generator::CleanupSystemsHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Cleanup systems: each destroys, in the cleanup phase, every entity of its context that holds its")
        ("// component. Their features list them in catalogue order.")();
    code("#include <vector>")()("#include \"ecs/Feature.h\"")("#include \"ecs/ICleanupSystem.h\"")
        ("#include \"ecsgen/Contexts.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        for (const std::string& name : context.cleanupFeature.order) {
            const std::string system = "Destroy" + name + context.name + "System";
            code()("class {} final : public ecs::ICleanupSystem {{", system)("public:");
            code("    explicit {}(Contexts& contexts);", system)("    void Cleanup() override;")();
            code("private:")("    ecs::TypedGroup<{}> _group;", entity)("    std::vector<{}*> _buffer;", entity)("}};");
        }
        if (context.cleanupFeature.name.empty()) continue;
        code()("class {} final : public ecs::Feature {{", context.cleanupFeature.name)("public:");
        code("    explicit {}(Contexts& contexts);", context.cleanupFeature.name)("}};");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

std::string Generator::CleanupSystemsSource() const {
    Code code;
    code.Raw(Banner());
    code("#include \"ecsgen/CleanupSystems.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        const std::string entity = EntityType(context);
        for (const std::string& name : context.cleanupFeature.order) {
            const std::string system = "Destroy" + name + context.name + "System";
            code()("{}::{}(Contexts& contexts) : _group(contexts.{}.GetGroup({}::{}())) {{}}", system, system,
                   LowerFirst(context.name), MatcherType(context), name);
            code()("void {}::Cleanup() {{", system);
            code("    for ({}* entity : _group.GetEntities(_buffer))", entity);
            code("        if (entity->IsEnabled()) entity->Destroy();")("}}");
        }
        if (context.cleanupFeature.name.empty()) continue;
        code()("{0}::{0}(Contexts& contexts) : ecs::Feature(\"{0}\") {{", context.cleanupFeature.name);
        for (const std::string& name : context.cleanupFeature.order)
            code("    Add<Destroy{}{}System>(contexts);", name, context.name);
        code("}}");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

// ---- ComponentVisitor.h -----------------------------------------------------------------------------

std::string Generator::VisitorHeader() const {
    Code code;
    code.Raw("#pragma once\n").Raw(Banner());
    code("// Every component an entity holds, in index order, with its field values: for whatever needs the")
        ("// whole state generically (the state hash). Listener components hold views, not state: skipped.")
        ("// The visitor takes visitor.Component(index, name) before each component's fields and")
        ("// visitor.Field(name, value) for each field.")();
    code("#include \"ecsgen/Entities.h\"")();
    code("namespace {} {{", _catalogue.gameNamespace);
    for (const Context& context : _catalogue.contexts) {
        code()("template <typename Visitor> void Visit{}Components(const {}& entity, Visitor& visitor) {{",
               context.name, EntityType(context));
        for (const Component& component : context.components) {
            if (component.listener) continue;
            const std::string index = IndexConstant(context, component);
            if (component.IsFlag()) {
                code("    if (entity.HasComponent({})) visitor.Component({}, \"{}\");", index, index, component.name);
                continue;
            }
            code("    if (const auto* c = static_cast<const {}*>(entity.TryGetComponent({}))) {{", component.typeName, index);
            code("        visitor.Component({}, \"{}\");", index, component.name);
            for (const Field& field : component.fields) code("        visitor.Field(\"{0}\", c->{0});", field.name);
            code("    }}");
        }
        code("}}");
    }
    code()("}} // namespace {}", _catalogue.gameNamespace);
    return code.Text();
}

} // namespace ecsgen
