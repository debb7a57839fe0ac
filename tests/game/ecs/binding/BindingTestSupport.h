#pragma once
// Shared pieces of the binding and pool tests: a headless engine with the game's types plus test
// hooks, an injection container with the binding services, and hooks that journal their calls.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/ISceneObjectEntity.h"
#include "game/ecs/binding/SceneObjectEntity.h"

namespace bindingtest {

using Journal = std::vector<std::string>;

// The journal of the running test.
Journal& Calls();

// A behaviour hook: notes "<label>.created#<creation index>" and "<label>.destroyed#<creation index>".
class RecordingHook : public engine::Behaviour, public Velmora::ISceneObjectEntity {
public:
    std::string label = "hook";
    Velmora::GameEntity* lastEntity = nullptr;

    void OnEntityCreated(Velmora::Contexts& contexts, Velmora::SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Velmora::Contexts& contexts, Velmora::SceneObjectEntity& binding) override;
};

// Shared processors that journal under their class names.
class FirstProcessor : public Velmora::ISceneObjectEntity {
public:
    std::string_view ProcessorName() const override { return "FirstProcessor"; }
    void OnEntityCreated(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) override;
};
class SecondProcessor : public Velmora::ISceneObjectEntity {
public:
    std::string_view ProcessorName() const override { return "SecondProcessor"; }
    void OnEntityCreated(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) override;
    void OnEntityDestroyed(Velmora::Contexts&, Velmora::SceneObjectEntity& binding) override;
};

// Engine over `dataRoot` with the game's types and the test hook registered; a container with
// Contexts, the component cache, the real processors and the two test processors.
class BindingScene : public ::testing::Test {
protected:
    explicit BindingScene(const std::string& dataRoot = VELMORA_TEST_DATA_DIR);
    ~BindingScene() override;

    // A live object with an injected SceneObjectEntity naming `processors`; it binds at its start.
    engine::SceneObject& Bound(const std::string& name, std::vector<std::string> processors = {},
                               engine::SceneObject* parent = nullptr);
    RecordingHook& Hook(engine::SceneObject& object, const std::string& label);
    Velmora::SceneObjectEntity& BindingOf(engine::SceneObject& object) {
        return *object.GetComponent<Velmora::SceneObjectEntity>();
    }
    Velmora::GameEntity* EntityOf(engine::SceneObject& object) { return BindingOf(object).Entity(); }
    // One frame (at least one fixed step: starts run).
    void Frame() { host.Step(); }

    std::unique_ptr<engine::TypeRegistry> types;
    std::unique_ptr<engine::HeadlessHost> hostHolder;
    engine::HeadlessHost& host;
    engine::Engine& engine;
    Velmora::Contexts& contexts;
    engine::di::Container container;
};

} // namespace bindingtest
