/*
 * Gives a scene its dependency container as soon as its objects are built. A module hooks into the
 * scene manager and calls BuildFor on the scene's context, which picks a parent container, runs
 * the installers and injects the objects. Live() is the shared list behind parent lookup and Of; a
 * context joins it in BuildFor and leaves it on destruction.
 */
#include "engine/di/SceneContext.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/EngineBindings.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine::di {
namespace {

// Live contexts in creation order (the first is the root of the hierarchy).
std::vector<SceneContext*>& Live() {
    static std::vector<SceneContext*> live;
    return live;
}

struct SceneContextsModule final : EngineModule {
    explicit SceneContextsModule(Engine& engine) : _engine(engine) {
        _hook = engine.Scenes().AddObjectsBuiltHook([](const BuiltObjects& built) {
            if (!built.scene) return;
            // Only the first context found is built; another one in the same scene keeps a null
            // container.
            for (SceneObject* root : built.roots)
                if (auto* context = root->GetComponentInChildren<SceneContext>(true)) {
                    context->BuildFor(built);
                    return;
                }
        });
    }
    ~SceneContextsModule() override { _engine.Scenes().RemoveObjectsBuiltHook(_hook); }
    Engine& _engine;
    int _hook;
};

// Adds an object's installers before those of its children. One vector is passed down the whole
// tree, so this counts on GetComponents appending to it.
void CollectInstallers(SceneObject& o, std::vector<MonoInstaller*>& out) {
    o.GetComponents(out);
    for (Transform* child : o.GetTransform().Children()) CollectInstallers(child->GetSceneObject(), out);
}

} // namespace

// Repeats the removal in OnDestroy, which is harmless when the entry is already gone and leaves no
// dangling pointer when OnDestroy never ran.
SceneContext::~SceneContext() { Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end()); }

SceneContext* SceneContext::Of(const Scene& scene) {
    for (SceneContext* c : Live())
        if (c->GetSceneObject().GetScene() == &scene) return c;
    return nullptr;
}

void SceneContext::BuildFor(const BuiltObjects& built) {
    Container* parent = nullptr;
    if (!parentScene.empty()) {
        Scene* scene = GetEngine().Scenes().GetSceneByName(parentScene);
        SceneContext* context = scene ? Of(*scene) : nullptr;
        if (!context)
            ReportProgrammerError(ResolveError("Scene context of '" + built.scene->Name() +
                                               "' needs the container of scene '" + parentScene +
                                               "', which is not loaded"),
                                  "ResolveError");
        parent = context->GetContainer();
    } else if (!Live().empty()) {
        // The second scene built gets the first one's container. With no live context the parent
        // stays null, which makes this container a root that binds the engine services.
        parent = Live().front()->GetContainer();
    }
    _container = std::make_unique<Container>(parent, built.scene->Name());
    // Joins the list only after the parent is chosen, so a context cannot become its own parent,
    // and with _container set, so listed contexts have one.
    Live().push_back(this);
    if (!parent) BindEngineServices(*_container, GetEngine());

    // One installation spans everything up to FinishInstall, so InjectSubtree below only queues
    // objects and none is injected before the last installer has bound.
    _container->BeginInstall();
    for (auto& installer : installers)
        if (installer) _container->RunInstaller(*installer);
    std::vector<MonoInstaller*> monoInstallers;
    for (SceneObject* root : built.roots) CollectInstallers(*root, monoInstallers);
    for (MonoInstaller* installer : monoInstallers)
        _container->RunInstaller(*installer);
    for (SceneObject* root : built.roots) _container->InjectSubtree(*root);
    _container->FinishInstall();
}

void SceneContext::OnDestroy() {
    // The container itself goes with this component, once every object of the scene was torn down.
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
}

void EnableSceneContexts(Engine& engine) { engine.GetModule<SceneContextsModule>(); }

void RegisterDiTypes(TypeRegistry& registry) {
    registry.Component<SceneContext>("SceneContext")
        .Field("installers", &SceneContext::installers)
        .Field("parentScene", &SceneContext::parentScene);
}

SceneObject& InstantiateInjected(Container& container, const Template& source, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent) {
    // The engine is found through the parent chain. If the container is still installing, the
    // copy's injection is queued until FinishInstall.
    return container.Resolve<Engine>().Scenes().Instantiate(
        source, position, rotation, parent, [&container](SceneObject& root) { container.InjectSubtree(root); });
}

} // namespace engine::di
