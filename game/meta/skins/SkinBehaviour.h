#pragma once
// On the object that holds the worn model (the player's character): wears the current skin. Each
// change of CurrentSkin replaces the model (its graphics template, instantiated as a child at zero
// position and rotation and unit scale, named after the skin); the skin already worn is kept as is.

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace Velmora {

class Skin;

class SkinBehaviour final : public engine::Behaviour,
                            public engine::di::Injectable<SkinBehaviour>,
                            public IAnyCurrentSkinListener {
public:
    void Init(Contexts& contexts);
    void OnAnyCurrentSkin(MetaEntity* entity, const Skin* value) override;

    // The model worn now, or null.
    engine::SceneObject* CurrentGraphics() const { return _currentGraphics.Get(); }
    // How many models were built so far (a change to the skin already worn builds none).
    int ModelsBuilt() const { return _modelsBuilt; }

protected:
    void OnDestroy() override;

private:
    void ChangeTo(const Skin& skin);

    ecs::EntityRef<MetaEntity> _listner;
    engine::Transform* _transform = nullptr;
    engine::WeakRef<engine::SceneObject> _currentGraphics;
    int _modelsBuilt = 0;
};

} // namespace Velmora
