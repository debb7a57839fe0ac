#pragma once
// Builds scene objects from their JSON description (scene files and templates):
//   {"name": "Basket", "tag": "", "layer": 0 | "Floor", "active": true,
//    "position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z],
//    "components": [{"type": "<registered component>", "enabled": true, ...fields}],
//    "children": [ ...objects ],
//    "template": "<template name>"   // builds that template here; name/placement/active override it
//   }
// At most MaxHierarchyDepth levels of nesting (Transform.h), templates included; deeper data fails.
// Objects are built "under construction": nothing wakes until the caller activates them, after the
// objects-built hooks ran (see SceneBuilder, which runs the whole transaction). Object references
// ("Path/To/Object") resolve against the built roots.

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class LoadContext;
class ObjectRegistry;
class Scene;
class SceneObject;
class Transform;

class ObjectBuilder {
public:
    ObjectBuilder(ObjectRegistry& objects, LoadContext& ctx) : _objects(objects), _ctx(ctx) {}

    // Builds one object tree (and records it as a root of this build).
    SceneObject& BuildRoot(const nlohmann::json& description, Transform* parent, Scene* scene);
    // Resolves every object reference made so far. Paths are relative to the build's roots: the first
    // element names a root; for a single-root build (a template) a path may also start below the root.
    void ResolveReferences();
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    // Destroys whatever was built (after a failed build).
    void DestroyBuilt();

private:
    // `depth`: ancestors inside this build; `templateDepth`: templates being built around it.
    SceneObject& Build(const nlohmann::json& d, Transform* parent, Scene* scene, int depth, int templateDepth);
    void ApplyObjectFields(SceneObject& o, const nlohmann::json& d);
    const Vector3& CheckPlacement(const char* key, const Vector3& v);
    // Reads d[key] into `out` when present (errors name the key); false when absent.
    template <typename T> bool ReadIfPresent(const nlohmann::json& d, const char* key, T& out);
    void BuildComponents(SceneObject& o, const nlohmann::json& list);
    SceneObject* Resolve(std::string_view path) const;

    ObjectRegistry& _objects;
    LoadContext& _ctx;
    std::vector<SceneObject*> _roots;
    std::vector<SceneObject*> _ownCreated;
    std::vector<SceneObject*>* _created = &_ownCreated; // shared with nested template builds
};

} // namespace engine
