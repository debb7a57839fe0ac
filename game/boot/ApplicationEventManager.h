#pragma once
// Turns the engine's application quit and pause notifications into the two game events.

#include <memory>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/shared/loop/IApplicationEventService.h"

namespace Velmora {

class ApplicationEventManager final : public engine::Behaviour,
                                      public engine::di::Injectable<ApplicationEventManager>,
                                      public IApplicationEventService {
public:
    // Creates both events with room for 10 handlers each.
    void Init();
    BetterEvent<>& ApplicationQuit() override { return *_applicationQuit; }
    BetterEvent<bool>& ApplicationPause() override { return *_applicationPause; }

protected:
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    void EnsureEvents();
    std::unique_ptr<BetterEvent<>> _applicationQuit;
    std::unique_ptr<BetterEvent<bool>> _applicationPause;
};

} // namespace Velmora
