#pragma once
// The container of a scene. Placed on one object of a scene: when the scene is built (before any of
// its behaviours wakes) it creates the scene's container, runs its installer assets in list order and
// then every MonoInstaller of the scene (depth first), injects every Injectable component of the
// scene, and finally creates the eager singles. The container's parent is the container of the scene
// named `parentScene`, or, when that is empty, of the earliest loaded scene that has a context.
// A container without a parent (the boot scene's) binds the engine's services first
// (BindEngineServices), so every container sees them.
// The container lives as long as the context component (freed after the whole scene's OnDestroy).

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Engine;
class Scene;
class Template;
class Transform;
class TypeRegistry;
struct BuiltObjects;
} // namespace engine

namespace engine::di {

class SceneContext final : public Behaviour {
public:
    std::vector<std::shared_ptr<InstallerAsset>> installers;
    std::string parentScene;

    ~SceneContext() override;
    Container* GetContainer() const { return _container.get(); }
    // The context of a loaded scene, or null.
    static SceneContext* Of(const Scene& scene);

    // Builds the container for the scene this context belongs to (called by the objects-built hook).
    void BuildFor(const BuiltObjects& built);

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<Container> _container;
};

// Installs the objects-built hook that gives scenes with a SceneContext their container.
// Call once per engine, before loading scenes.
void EnableSceneContexts(Engine& engine);
void RegisterDiTypes(TypeRegistry& registry);

// Instantiates a template with the container's engine and injects every behaviour of the copy from
// `container` before it wakes.
SceneObject& InstantiateInjected(Container& container, const Template& source, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);

} // namespace engine::di
