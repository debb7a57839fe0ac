#pragma once
// Owns the two system trees: injects and initialises them (variable-step first), ticks the
// variable-step tree at every rendered frame and the fixed-step tree at every physics step (each tick
// after a clock sample), and tears them down, fixed-step first, when destroyed. An error inside a
// system ends that tick of its tree; the engine reports it and the next tick runs as usual.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
// Injectable classes see their Init parameter types complete (the container resolves them by type).
#include "game/boot/FixedStepSystems.h"
#include "game/shared/loop/FrameTimer.h"
#include "game/boot/VariableStepSystems.h"

namespace Velmora {

class GameController final : public engine::Behaviour, public engine::di::Injectable<GameController> {
public:
    void Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems, FrameTimer& frameTimer,
              engine::di::Container& container);
    void InitCoreSystems(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
                         engine::di::Container& container);
    void VariableStepUpdate();
    void FixedStepUpdate();

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    VariableStepSystems* _variableStepSystems = nullptr;
    FixedStepSystems* _fixedStepSystems = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Velmora
