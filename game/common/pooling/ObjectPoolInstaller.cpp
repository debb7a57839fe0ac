/*
 * Binds the pool service eagerly and limits the Transform binding, so a Transform requested by
 * another class does not resolve to the pool root.
 */
#include "game/common/pooling/ObjectPoolInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/ObjectPoolManager.h"

namespace Velmora {

void ObjectPoolInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<IObjectPoolService>().To<ObjectPoolManager>().AsSingle().NonLazy();
    container.Bind<engine::Transform>().FromInstance(objectPoolRoot).WhenInjectedInto<ObjectPoolManager>();
}

} // namespace Velmora
