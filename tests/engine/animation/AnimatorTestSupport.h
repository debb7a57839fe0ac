/*
 * Registers the animation types, starts the host and builds the bone hierarchy in the order these
 * depend on each other, so a test begins with a controller that is loaded but has not played a
 * frame. State behaviours created from that controller write to one journal shared by the whole
 * process, which the fixture empties for each test.
 */
#pragma once
// A headless engine over tests/data/animation with a 0.1 s frame, a character with bones, and a state
// behaviour that writes its hooks into a journal.

#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"

namespace animationtest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingStateBehaviour : public engine::StateMachineBehaviour {
public:
    std::string label = "R";
    // Counts in the instance itself, unlike the journal, which all copies share; that makes it
    // possible to tell a copy from the authored behaviour.
    int entered = 0; // this animator's copy only

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
        ++entered;
        Note("Enter " + s.name);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
        Note("Exit " + s.name);
    }
    void OnStateMachineEnter(engine::Animator&, int) override { Note("MachineEnter"); }
    void OnStateMachineExit(engine::Animator&, int) override { Note("MachineExit"); }
    void Note(const std::string& what) { Journal().push_back(label + ": " + what); }
};

inline engine::EngineConfig Config() {
    // The registry is global and outlives a host, so later calls skip the registration and just
    // build the configuration.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::TypeRegistry& r = engine::TypeRegistry::Global();
        engine::RegisterAnimationTypes(r);
        // The label field is what lets a controller file name its behaviours, such as "hit" or
        // "pushed".
        engine::RegisterStateMachineBehaviour<RecordingStateBehaviour>(r, "RecordingStateBehaviour")
            .Field("label", &RecordingStateBehaviour::label);
    }
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    return config;
}

// Hero -> Hips -> Spine, with an animator playing HeroController.
class CharacterFixture {
public:
    CharacterFixture() {
        Journal().clear();
        hero = &e.Scenes().CreateObject("Hero");
        hips = &e.Scenes().CreateObject("Hips", &hero->GetTransform()).GetTransform();
        spine = &e.Scenes().CreateObject("Spine", hips).GetTransform();
        // This is the spine's rest height, which the tests expect back whenever no clip moves it.
        spine->SetLocalPosition({0, 0.5f, 0});
        animator = &hero->AddComponent<engine::Animator>();
        animator->controller = e.Assets().Load<engine::AnimatorController>("HeroController");
    }
    std::string State() const { return animator->GetCurrentStateInfo(0).name; }

    // Must stay the first member: e is initialised from it, and the constructor body uses e to
    // create the objects.
    engine::HeadlessHost host{Config(), 0.1};
    engine::Engine& e = host.GetEngine();
    engine::SceneObject* hero = nullptr;
    engine::Transform* hips = nullptr;
    engine::Transform* spine = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace animationtest
