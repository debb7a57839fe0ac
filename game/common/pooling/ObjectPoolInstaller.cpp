/*
 * Binds the pool service and the scene transform its constructor needs.
 */
#include "game/common/pooling/ObjectPoolInstaller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/ObjectPoolManager.h"

namespace Velmora {

void ObjectPoolInstaller::InstallBindings(engine::di::Container& container) {
    // Checked before the first binding, so a failed installation adds none.
    if (!objectPoolRoot)
        throw std::runtime_error(
            fmt::format("ObjectPoolInstaller on '{}': objectPoolRoot: not set", GetSceneObject().Name()));
    container.Bind<IObjectPoolService>().To<ObjectPoolManager>().AsSingle().NonLazy();
    // The condition keeps this root from being injected into other classes that ask for a
    // Transform.
    container.Bind<engine::Transform>().FromInstance(*objectPoolRoot).WhenInjectedInto<ObjectPoolManager>();
}

} // namespace Velmora
