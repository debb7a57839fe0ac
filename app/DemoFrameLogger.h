#pragma once
// The behaviour of the start-up demo scene: logs its lifecycle and one line per `everyFrames` frames.

#include "engine/scene/Behaviour.h"

namespace velmora_app {

class DemoFrameLogger final : public engine::Behaviour {
public:
    int everyFrames = 30;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
};

void RegisterDemoTypes();

} // namespace velmora_app
