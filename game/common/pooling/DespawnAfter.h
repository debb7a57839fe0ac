#pragma once
// Gives its object back to the pool `delay` seconds (game time) after each activation, if it is
// still active then. The wait belongs to one activation: it is dropped when the object is deactivated
// (returned early by someone else), so it never cuts a later hand-out short.

#include <string_view>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
// Injected by type: complete here.
#include "game/common/pooling/IObjectPoolService.h"

namespace Velmora {

class DespawnAfter final : public engine::Behaviour, public engine::di::Injectable<DespawnAfter> {
public:
    // Authored: seconds from activation to the return.
    float delay = 1;

    void Init(IObjectPoolService& objectPoolService) { _objectPoolService = &objectPoolService; }
    // Returns the object if it is still active.
    void Despawn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> DespawnLater(float seconds);

    IObjectPoolService* _objectPoolService = nullptr;
    RoutineId _pending = 0;
};

} // namespace Velmora
