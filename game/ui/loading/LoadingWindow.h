#pragma once
// The loading screen: closed when injected, opened when a level load starts (LevelLoading) and
// closed again when that load ends without an error (a failed load leaves it up: the flow reports it).

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/AsyncOperation.h"

namespace Velmora {

class Window;

class LoadingWindow final : public engine::Behaviour,
                            public engine::di::Injectable<LoadingWindow>,
                            public IAnyLevelLoadingListener {
public:
    void Init(Contexts& contexts);
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& task) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> WaitAndClose(engine::AsyncOperation task);

    Window* _window = nullptr;
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
