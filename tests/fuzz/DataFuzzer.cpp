// One authored JSON file through the loader, with every type the game registers: the first byte
// says what the rest is ('0' a scene, '1' a template, '2' a configuration asset; other values by
// their remainder), written into a private copy of the content next to the real files it may name.
// Any file is built or refused with a DataError.
//
// What is built wakes only where it holds engine components alone: the game's behaviours expect the
// injection container, which is not here, so objects holding one are deactivated before anything
// wakes. Every object is then run for a few frames and destroyed with its scene.

#include <string_view>
#include <typeinfo>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/boot/GameTypes.h"

namespace {

struct Fixture {
    fuzz::Scratch scratch{"data"};
    std::filesystem::path content = scratch.Dir() / "content";
    engine::TypeRegistry types;

    Fixture() {
        fuzz::SilenceLog();
        std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
        Velmora::RegisterGameTypes(types);
    }
    std::filesystem::path FileFor(int kind) const {
        switch (kind) {
        case 0: return content / "scenes" / "FuzzedScene.json";
        case 1: return content / "templates" / "FuzzedTemplate.json";
        default: return content / "assets" / "FuzzedAsset.json";
        }
    }
};

bool HoldsGameComponent(const engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        const engine::Component& c = *component;
        if (std::string_view(typeid(c).name()).starts_with("N7Velmora")) return true;
    }
    return false;
}

void DeactivateGameObjects(engine::SceneObject& object) {
    if (HoldsGameComponent(object)) {
        object.SetActive(false);
        return;
    }
    for (engine::Transform* child : object.GetTransform().Children()) DeactivateGameObjects(child->GetSceneObject());
}

void Build(engine::Engine& engine, int kind) {
    auto& scenes = engine.Scenes();
    switch (kind) {
    case 0: scenes.LoadNow("FuzzedScene"); break;
    case 1: {
        auto source = engine.Assets().LoadTemplate("FuzzedTemplate");
        scenes.Instantiate(*source, nullptr, [](engine::SceneObject& root) { DeactivateGameObjects(root); });
        break;
    }
    default: (void)engine.Assets().TryLoad("FuzzedAsset"); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    if (size == 0) return 0;
    const int kind = data[0] % 3;
    for (int other = 0; other < 3; ++other) std::filesystem::remove(fixture.FileFor(other));
    fuzz::WriteFile(fixture.FileFor(kind), data + 1, size - 1);

    engine::EngineConfig config;
    config.dataRoot = fixture.content;
    config.types = &fixture.types;
    engine::Engine engine(config);
    const int hook = engine.Scenes().AddObjectsBuiltHook([](const engine::BuiltObjects& built) {
        for (engine::SceneObject* root : built.roots) DeactivateGameObjects(*root);
    });
    try {
        Build(engine, kind);
    } catch (const engine::DataError&) {
    }
    for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0 / 60, (frame + 1) / 60.0);
    engine.Scenes().RemoveObjectsBuiltHook(hook);
    engine.Scenes().Shutdown();
    return 0;
}
