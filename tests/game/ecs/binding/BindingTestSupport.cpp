/*
 * Builds the world that the binding tests run in: a headless engine, an injection container and
 * hooks that write their calls to one journal. The fixture's constructor resets the shared
 * contexts, clears the journal and installs the services; tests then create objects, step a frame
 * to let them bind, and compare the journal. Engine, container and contexts are tied together by
 * plain references, so the order of setup and teardown matters.
 */
#include "BindingTestSupport.h"

#include <fmt/format.h>

#include "engine/di/EngineBindings.h"
#include "game/boot/GameTypes.h"
#include "game/ecs/binding/ComponentCacheInstaller.h"
#include "game/ecs/binding/SceneObjectEntityInstaller.h"

namespace bindingtest {
namespace {

std::unique_ptr<engine::TypeRegistry> MakeTypes() {
    auto types = std::make_unique<engine::TypeRegistry>();
    Velmora::RegisterGameTypes(*types);
    types->Component<RecordingHook>("BindingRecordingHook").Field("label", &RecordingHook::label);
    return types;
}

std::unique_ptr<engine::HeadlessHost> MakeHost(engine::TypeRegistry& types, const std::string& dataRoot) {
    engine::EngineConfig config;
    config.dataRoot = dataRoot;
    config.fixedStep = 1.0 / 60.0; // one fixed step per frame
    // The config carries a plain pointer; the registry stays owned by the fixture, which declares
    // it before the host so that it outlives it.
    config.types = &types;
    return std::make_unique<engine::HeadlessHost>(config);
}

// Builds one journal line, such as "hook.created#0". A binding without an entity is written with
// -1, so a call that comes too late shows up in the comparison instead of crashing.
std::string Note(const std::string& who, const char* what, Velmora::SceneObjectEntity& binding) {
    return fmt::format("{}.{}#{}", who, what, binding.Entity() ? binding.Entity()->CreationIndex() : -1);
}

} // namespace

// One journal serves the whole process, so the fixture has to empty it before each test.
Journal& Calls() {
    static Journal journal;
    return journal;
}

void RecordingHook::OnEntityCreated(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    lastEntity = binding.Entity();
    Calls().push_back(Note(label, "created", binding));
}
void RecordingHook::OnEntityDestroyed(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    Calls().push_back(Note(label, "destroyed", binding));
}
void FirstProcessor::OnEntityCreated(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    Calls().push_back(Note("FirstProcessor", "created", binding));
}
void FirstProcessor::OnEntityDestroyed(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    Calls().push_back(Note("FirstProcessor", "destroyed", binding));
}
void SecondProcessor::OnEntityCreated(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    Calls().push_back(Note("SecondProcessor", "created", binding));
}
void SecondProcessor::OnEntityDestroyed(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) {
    Calls().push_back(Note("SecondProcessor", "destroyed", binding));
}

// Members are initialised in the order the class declares them, and each one here uses an earlier
// one: the host needs the types, the references need the host.
BindingScene::BindingScene(const std::string& dataRoot)
    : types(MakeTypes()), hostHolder(MakeHost(*types, dataRoot)), host(*hostHolder), engine(host.GetEngine()),
      contexts(Velmora::Contexts::sharedInstance()) {
    // The shared instance outlives a test. Resetting it drops leftover entities and restarts
    // creation indices, which lets tests expect "#0" for the first entity.
    contexts.Reset();
    Calls().clear();
    container.BeginInstall();
    engine::di::BindEngineServices(container, engine);
    container.Bind<Velmora::Contexts>().FromInstance(contexts);
    Velmora::ComponentCacheInstaller().InstallBindings(container);
    Velmora::SceneObjectEntityInstaller().InstallBindings(container);
    container.Bind<Velmora::ISceneObjectEntity>().To<FirstProcessor>().AsSingle();
    container.Bind<Velmora::ISceneObjectEntity>().To<SecondProcessor>().AsSingle();
    container.FinishInstall();
}

// Objects go before the contexts are reset for the next test, so every binding unbinds normally.
BindingScene::~BindingScene() {
    // By default members go in reverse order, the container before the host. Resetting the host
    // here ends it while the container and its processors still exist for the unbinding calls.
    hostHolder.reset();
}

engine::SceneObject& BindingScene::Bound(const std::string& name, std::vector<std::string> processors,
                                         engine::SceneObject* parent) {
    engine::SceneObject& object = engine.Scenes().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    auto& binding = object.AddComponent<Velmora::SceneObjectEntity>();
    binding.componentProcessors = std::move(processors);
    // The component was added directly, not made by the container, so it needs this call before
    // the frame that starts it.
    container.InjectObject(binding);
    return object;
}

RecordingHook& BindingScene::Hook(engine::SceneObject& object, const std::string& label) {
    auto& hook = object.AddComponent<RecordingHook>();
    hook.label = label;
    return hook;
}

} // namespace bindingtest
