#pragma once
// Shared helpers of the engine tests: a headless host over tests/data and a behaviour that records
// its lifecycle calls into a journal.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

// The journal of the test that runs now.
Journal& CurrentJournal();

class RecordingBehaviour : public engine::Behaviour {
public:
    std::string label = "R";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnMessage(std::string_view method) override { Note(std::string(method)); }

    void Note(const std::string& what) { CurrentJournal().push_back(label + "." + what); }
};

// Registers the test behaviours once in the global registry.
void RegisterTestTypes();

// Only the entries of one label, or only entries whose event is in `events`.
Journal Filter(const Journal& journal, const std::vector<std::string>& events);

inline engine::EngineConfig TestConfig() {
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR;
    config.fixedStep = 0.02;
    return config;
}

} // namespace enginetest
