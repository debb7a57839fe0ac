/*
 * Turns JSON object descriptions into trees of scene objects, parents before children, checking
 * fields as they are read. BuildRoot enters the recursive Build, which either creates an object or
 * hands a template to a nested builder with its own load context, then applies the description's
 * fields, components and children on top. Created objects go into one list that nested builders
 * share, so DestroyBuilt can undo a build that stopped halfway. ResolveReferences has to wait
 * until the caller has built its roots, because Resolve searches only from those.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
// A separate limit from the hierarchy's: a template whose root is itself a template use adds no
// hierarchy depth, so MaxHierarchyDepth alone would not stop such a cycle.
constexpr int MaxTemplateDepth = 16;
}

// The root is recorded only once its whole tree is built; after a failure partway, the objects
// made so far are found through _created instead.
SceneObject& ObjectBuilder::BuildRoot(const nlohmann::json& description, Transform* parent, Scene* scene) {
    SceneObject& root = Build(description, parent, scene, 0, 0);
    _roots.push_back(&root);
    return root;
}

SceneObject& ObjectBuilder::Build(const nlohmann::json& d, Transform* parent, Scene* scene, int depth,
                                  int templateDepth) {
    // Children recurse: the limit keeps any file from exhausting the stack.
    if (depth >= MaxHierarchyDepth)
        _ctx.Fail(fmt::format("objects nest deeper than {} levels", MaxHierarchyDepth));
    if (!d.is_object()) _ctx.Fail(std::string("expected an object description, found ") + JsonTypeName(d));
    static const std::vector<std::string_view> known = {"name", "tag", "layer", "active", "position", "rotation",
                                                        "scale", "components", "children", "template"};
    // Runs before anything is created, so a misspelt key fails the build instead of being silently
    // ignored.
    for (auto it = d.begin(); it != d.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            PathScope s(_ctx, std::string_view(it.key()));
            _ctx.Fail(fmt::format("unknown object field '{}'", it.key()));
        }

    SceneObject* object = nullptr;
    if (d.contains("template")) {
        PathScope s(_ctx, std::string_view("template"));
        if (!d["template"].is_string()) _ctx.Fail("expected a template name");
        if (templateDepth >= MaxTemplateDepth) _ctx.Fail("templates nest too deep (a template contains itself?)");
        std::string name = d["template"].get<std::string>();
        auto asset = _ctx.Assets().TryLoad(name, &_ctx);
        // An asset of another type casts to null and gets the same error as a missing one. The
        // shared pointer also keeps the template alive while its description is being built.
        auto tpl = std::dynamic_pointer_cast<Template>(asset);
        if (!tpl) _ctx.Fail(fmt::format("unknown template '{}'", name));
        // The template's own references resolve inside the template.
        LoadContext inner(tpl->SourceFile(), _ctx.Types(), &_ctx.Assets());
        ObjectBuilder nested(_objects, inner);
        // Sharing the list lets the outermost builder destroy the template's objects too, even
        // when the nested build fails before returning.
        nested._created = _created;
        // The template's root takes the place of this object, so depth stays the same and only
        // templateDepth grows.
        object = &nested.Build(tpl->Description(), parent, scene, depth, templateDepth + 1);
        // Build does not record roots, so this is done by hand before resolving. As the sole root,
        // it also lets the template's paths start below it. The use's fields are applied later, so
        // a rename cannot break paths that begin with the template's own root name.
        nested._roots.push_back(object);
        nested.ResolveReferences();
    } else {
        std::string name = "Object";
        ReadIfPresent(d, "name", name);
        object = &_objects.Create(name);
        // Set before the object joins a parent or scene, so that it cannot wake while half built.
        object->_constructing = true;
        _created->push_back(object);
        if (parent) object->GetTransform().SetParent(parent, false);
        else if (scene) scene->AdoptRoot(*object);
    }
    ApplyObjectFields(*object, d);
    if (d.contains("components")) {
        // The path is spelled from the topmost ancestor down, including parents outside this
        // build: Basket under Shelf under Room gives "Room/Shelf/Basket".
        std::string names = object->Name();
        for (const Transform* t = object->GetTransform().Parent(); t; t = t->Parent()) names = t->GetSceneObject().Name() + "/" + names;
        _ctx.SetObjectPath(std::move(names));
        BuildComponents(*object, d["components"]);
    }
    if (d.contains("children")) {
        PathScope s(_ctx, std::string_view("children"));
        const auto& children = d["children"];
        if (!children.is_array()) _ctx.Fail("expected an array of objects");
        for (std::size_t i = 0; i < children.size(); ++i) {
            PathScope c(_ctx, i);
            Build(children[i], &object->GetTransform(), scene, depth + 1, templateDepth);
        }
    }
    return *object;
}

// An absent key leaves `out` untouched, so the caller's initial value serves as the default.
template <typename T> bool ObjectBuilder::ReadIfPresent(const nlohmann::json& d, const char* key, T& out) {
    auto it = d.find(key);
    if (it == d.end()) return false;
    PathScope s(_ctx, std::string_view(key));
    DataCodec<T>::Read(*it, out, _ctx);
    return true;
}

// Levels are tens of metres across: a coordinate beyond this is a slip of the keyboard, and one near
// float's limit overflows the navigation grid and the physics that other objects are placed by.
const Vector3& ObjectBuilder::CheckPlacement(const char* key, const Vector3& v) {
    constexpr float MaxPlacement = 100000;
    // Written as a negated <= so that NaN, which fails every comparison, is rejected as well.
    // Exactly 100000 or -100000 still passes.
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(v[i]) <= MaxPlacement)) {
            PathScope s(_ctx, std::string_view(key));
            _ctx.Fail(fmt::format("component {}: {} is beyond {} (a position or scale must be within {} of 0)", i, v[i],
                                  MaxPlacement, MaxPlacement));
        }
    return v;
}

// For a template use this runs over the finished template, so keys left out keep the template's
// values.
void ObjectBuilder::ApplyObjectFields(SceneObject& o, const nlohmann::json& d) {
    Transform& t = o.GetTransform();
    std::string text;
    // A template's root is named by the template unless the use renames it.
    if (d.contains("template") && ReadIfPresent(d, "name", text)) o.SetName(text);
    if (ReadIfPresent(d, "tag", text)) o.SetTag(text);
    if (d.contains("layer")) {
        PathScope s(_ctx, std::string_view("layer"));
        const auto& l = d["layer"];
        int layer = 0;
        if (l.is_string()) {
            layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0) _ctx.Fail(fmt::format("unknown layer '{}'", l.get<std::string>()));
        } else {
            DataCodec<int>::Read(l, layer, _ctx);
            if (layer < 0 || layer >= Layers::Count) _ctx.Fail("layer must be in 0..31");
        }
        o.SetLayer(layer);
    }
    Vector3 v;
    Quaternion q;
    if (ReadIfPresent(d, "position", v)) t.SetLocalPosition(CheckPlacement("position", v));
    if (ReadIfPresent(d, "rotation", q)) t.SetLocalRotation(q);
    if (ReadIfPresent(d, "scale", v)) t.SetLocalScale(CheckPlacement("scale", v));
    bool active = true;
    if (ReadIfPresent(d, "active", active)) o.SetActive(active); // under construction: nothing wakes yet
}

void ObjectBuilder::BuildComponents(SceneObject& o, const nlohmann::json& list) {
    PathScope s(_ctx, std::string_view("components"));
    if (!list.is_array()) _ctx.Fail("expected an array of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
        PathScope c(_ctx, i);
        const auto& cd = list[i];
        if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string())
            _ctx.Fail("a component needs a \"type\" naming a registered component type");
        std::string typeName = cd["type"].get<std::string>();
        const TypeInfo* type = _ctx.Types().Find(typeName);
        // A name registered for another kind of type is reported as unknown too, since only
        // components have a place here.
        if (!type || type->kind != TypeKind::Component) {
            PathScope t(_ctx, std::string_view("type"));
            _ctx.Fail(fmt::format("unknown component type '{}'", typeName));
        }
        auto component = type->makeComponent();
        bool enabled = true;
        if (ReadIfPresent(cd, "enabled", enabled)) component->SetEnabled(enabled); // not attached: no lifecycle
        // Fields are filled before attaching, so the object never receives a half-read component.
        // On a template use, the components are added to those the template brought.
        _ctx.Types().ReadFields(*type, type->componentObject(component.get()), cd, _ctx, {"type", "enabled"});
        o.AttachComponent(std::move(component));
    }
}

SceneObject* ObjectBuilder::Resolve(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Roots are tried in build order. For "Shelf/Basket" a root named Shelf is searched for
    // "Basket"; if it has none, a later root of the same name still gets its turn.
    for (SceneObject* root : _roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetSceneObject();
    }
    // With several roots a path lacking the root's name would be ambiguous, so this shorter form,
    // with "." or an empty path for the root itself, needs exactly one.
    if (_roots.size() == 1) {
        if (path.empty() || path == ".") return _roots.front();
        if (Transform* t = _roots.front()->GetTransform().Find(path)) return &t->GetSceneObject();
    }
    return nullptr;
}

void ObjectBuilder::ResolveReferences() {
    _ctx.ResolveDeferred([this](std::string_view path) { return Resolve(path); });
}

void ObjectBuilder::DestroyBuilt() {
    // Destroy the topmost built objects; their subtrees go with them.
    const std::unordered_set<const SceneObject*> built(_created->begin(), _created->end());
    // Weak references, because destroying one object may already have taken a later entry with it;
    // Get then yields null and the entry is skipped.
    std::vector<WeakRef<SceneObject>> tops;
    for (SceneObject* o : *_created) {
        Transform* parent = o->GetTransform().Parent();
        // A parent outside the build does not count as built, so a root placed under an existing
        // object is destroyed without touching that parent.
        if (!parent || !built.count(&parent->GetSceneObject())) tops.emplace_back(o);
    }
    for (auto& t : tops)
        if (SceneObject* o = t.Get()) _objects.DestroyImmediate(*o);
    _created->clear();
    _roots.clear();
}

} // namespace engine
